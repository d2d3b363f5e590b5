#pragma once

#include <span>

#include "engine/firsthit/lists.h"
#include "engine/shapes/anchor.h"

// A list is a table of stages. Each names a point for the side to move, or answers `NoPoint`.

namespace marlowin::firsthit {

// When a stage is tried at all.
struct Gate {
  int afterMove = -1;
  int maxDepth = MaxPlies;  // 0 keeps the stage out of the look-ahead.

  constexpr bool Admits(const GameState& state) const {
    return state.MoveCount > afterMove && state.SearchDepth <= maxDepth;
  }
};

struct Stage {
  int number;
  Cell (*find)(GameState&);
  Gate gate = {};
};

inline Hit RunStages(GameState& state, std::span<const Stage> stages) {
  for (const Stage& stage : stages) {
    if (!stage.gate.Admits(state)) continue;
    if (const Cell point = stage.find(state); point != NoPoint) return {point, stage.number};
  }
  return {};
}

// --- The walks that make a stage of a rule ---

template <Cell (*Rule)(const Anchor&)>
Cell OnStones(GameState& state) {
  return FirstAnswer(StoneAnchors(state), Rule);
}

template <Cell (*Rule)(const Anchor&)>
Cell OnChains(GameState& state) {
  return FirstAnswer(ChainAnchors(state), Rule);
}

// Column by column, as the side to move sees them.
template <Cell (*Rule)(GameState&, const Point&)>
Cell OnFreePoints(GameState& state) {
  return FirstAnswer(BoardPoints, [&](Cell cell) {
    return IsFree(state, cell) ? Rule(state, Point(state, cell, state.MoverColour())) : NoPoint;
  });
}

}  // namespace marlowin::firsthit
