#pragma once

#include <string_view>

#include "engine/reading/chain_tables.h"
#include "engine/reading/engine_points.h"
#include "rules/walks.h"
#include "support/diagram.h"

namespace marlowin::test {

// A diagram with a plain verdict written in by hand, so that a few stones can stand for a finished
// border. Each side is one living group. The points r, s, t and u are Black's territory, v and w
// are White's, and all others are neutral.
inline Diagram Judged(std::string_view text, Colour mover, Orientation orientation = I) {
  Diagram diagram(text, mover, orientation);
  GameState& state = diagram.state;
  MarkEnginePoints(state, mover);
  BuildChainTacticsTables(state);

  FillBoard(state.PointStatus, NeutralRegion);
  for (const Cell stone : StonesNewestFirst(state)) {
    state.PointStatus[stone] = GroupIdStep * state.Board[stone] + TwoEyes;
  }
  for (const char name : std::string_view("rstuvw")) {
    if (diagram[name] != NoPoint) {
      state.PointStatus[diagram[name]] = TerritoryOf(name < 'v' ? Black : White);
    }
  }
  return diagram;
}

inline void SetStatusOfChain(GameState& state, Cell stone, int status) {
  for (const Cell member : ConnectedStones(state, stone)) state.PointStatus[member] = status;
}

}  // namespace marlowin::test
