#pragma once

#include "engine/reading/shape.h"
#include "rules/game_state.h"

// The close links: diagonal, one-point jump and knight's move. A key point in the gap of one says
// that it can be cut, and groups are not joined across it.

namespace marlowin::analysis {

// The gaps next to two-liberty chains that cannot be defended from outside.
void MarkJumpGapPoints(GameState& state);

// Claims what the close links of `stone` shelter, and marks those that can be cut.
void MarkCloseLinks(GameState& state, const Shape& stone);

// The jump to (2, 0) is part of a tiger's mouth that the opponent can push into.
constexpr bool IsJumpAtInfluenceEdge(const Shape& at) {
  const auto isEdge = [&](int dx, int dy) { return at(dx, dy).KeyPoint() == key::InfluenceEdge; };
  const auto hasEdgeBeside = [&](int dy) {
    return at(1, dy).IsOwn() && (isEdge(0, dy) || isEdge(2, dy));
  };
  return isEdge(1, 0) || hasEdgeBeside(-1) || hasEdgeBeside(1);
}

}  // namespace marlowin::analysis
