#pragma once

#include "engine/reading/shape.h"
#include "rules/game_state.h"

namespace marlowin::analysis {

// Gives each side the points that its stones shelter, and marks where its links can be cut. Where
// two stones claim one point, the older has it.
void MarkInfluence(GameState& state);

// Puts empty points of a shape under the influence of its side.
inline void Claim(GameState& state, const Shape& at, Shape::Offsets points) {
  for (const Offset point : points) state.PointStatus[at(point)] = SideOf(at.Own());
}

}  // namespace marlowin::analysis
