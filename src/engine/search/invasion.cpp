#include "engine/search/invasion.h"

#include "engine/reading/shape.h"
#include "rules/walks.h"

// In this file "own" is the side whose territory is invaded.

namespace marlowin::search {
namespace {

// The 3-3 point of an open corner, or its 2-2 point when the 3-3 is not free.
Cell FindCornerInvasion(const GameState& state) {
  for (const Orientation corner : {I, V, H, R2}) {
    const Shape at = Corner(state, corner, state.OpponentColour());
    if (at(1, 1).IsFree() && at(1, 1).IsOwnTerritory() &&
        at.AreEmpty({{1, 2}, {2, 1}, {2, 3}, {3, 2}, {1, 3}, {3, 1}})) {
      return at(2, 2).IsFree() ? at(2, 2) : at(1, 1);
    }
  }
  return NoPoint;
}

// An attachment behind a lone stone whose neighbour is short of liberties.
//   O . .
//   X @ *
//   . . .
Cell FindClamp(const Shape& stone) {
  if (stone.Liberties() != 3) return NoPoint;
  return stone.FirstFound({D, R3, I, H}, [](const Shape& at) -> Cell {
    const bool fits = at.AreFree({{0, 1}, {0, -1}, {1, 0}}) && at(1, 0).IsOwnTerritory() &&
                      !at(2, 0).IsOwn() &&
                      (at(-1, -1).IsOwn(libs == 2) || at(-1, 1).IsOwn(libs == 2));
    return fits ? at(1, 0) : NoPoint;
  });
}

// A stone that was given up pushes through a thin one-point jump.
//   . . .
//   @ * O
//   . X .
Cell FindPushThroughJump(const Shape& stone) {
  if (stone.Liberties() >= 5) return NoPoint;
  return stone.FirstFound({I, V, D, R1}, [](const Shape& at) -> Cell {
    const bool fits = at(1, 0).IsFree() && at(2, 0).IsOwn(libs < 5) && at(1, -1).IsEmpty() &&
                      at(1, -1).IsOwnTerritory() && at.AreFree({{0, -1}, {2, -1}}) &&
                      at(1, 1).IsOther(libs > 2) && at(1, 1).IsTroubled() &&
                      at(0, -1).LibertiesIfOther() > 2 && at(2, -1).LibertiesIfOther() > 2 &&
                      at(1, -1).LibertiesIfOwn() < 5;
    return fits ? at(1, 0) : NoPoint;
  });
}

Cell FindWeakSpotInWall(const GameState& state) {
  for (const Cell cell : StonesNewestFirst(state)) {
    const Shape stone(state, cell);
    if (!stone.IsOpponents() || !stone.IsSound()) continue;
    if (const Cell clamp = FindClamp(stone); clamp != NoPoint) return clamp;
    if (const Cell push = FindPushThroughJump(stone); push != NoPoint) return push;
  }
  return NoPoint;
}

// A second-line point with room on all sides, and three points along the edge each way.
Cell FindOpenSecondLine(const GameState& state) {
  const auto hasRoom = [](const Shape& at) {
    return EdgeDistance(at.X()) == 2 && at.AreEmpty({{0, 2}, {0, -2}, {0, 3}, {0, -3}});
  };
  return FirstOf(BoardPoints, [&](Cell cell) {
    const Shape point(state, cell, state.OpponentColour());
    return point.IsFree() && point.IsOwnTerritory() &&
           AllOf(Surroundings(cell), [&](Cell near) { return IsEmpty(state, near); }) &&
           point.AnyMatch({I, D}, hasRoom);
  });
}

}  // namespace

Cell FindInvasionPoint(const GameState& state) {
  for (const auto find : {FindCornerInvasion, FindWeakSpotInWall, FindOpenSecondLine}) {
    if (const Cell point = find(state); point != NoPoint) return point;
  }
  return NoPoint;
}

}  // namespace marlowin::search
