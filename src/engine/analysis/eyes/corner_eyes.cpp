/*
 * Recognises eyes in fixed corner patterns and adds their value to the group that holds the 2-2
 * point. Each pass turns every corner to the same view through `WalledCorner`, which also settles
 * whose wall it is, then tests the stones along the edges. Where a pattern is lopsided, the
 * transposed view covers the other edge.
 */
#include "engine/analysis/eyes/corner_eyes.h"

#include "engine/analysis/eyes/eye_site.h"

namespace marlowin::eyes {
namespace {

// One orientation for each corner; `Transposed` supplies the mirror image across its diagonal.
constexpr std::array Corners = {I, V, H, R2};

// The corner as seen by the side that has the 2-2 point and the two points behind it.
//   +-----
//   | @ . .
//   | . O O
//   | . O .
std::optional<Shape> WalledCorner(const GameState& state, Orientation copy) {
  // Black is only a provisional viewpoint: the stone on (1, 1) decides which side is "own".
  const Shape corner = Corner(state, copy, Black);
  if (!corner(1, 1).IsStone()) return std::nullopt;
  const Shape at = corner.SeenBy(corner(1, 1).Content());
  return at.AreOwn({{1, 2}, {2, 1}}) ? std::optional(at) : std::nullopt;
}

void CreditWall(GameState& state, const Shape& corner, int value) {
  // The walls on (1, 2) and (2, 1) touch (1, 1), so its mark stands for all three.
  analysis::AddEyeValue(state, corner(1, 1).Status(), value);
}

// The wall comes down to the edge on the fourth line.
bool IsPocketSide(const Shape& at) {
  const Point joint = at(3, 1);
  return at(2, 0).IsEmpty() && at(3, 0).IsOwn(libs > 1) &&
         (joint.IsOwn() || (joint.IsEmpty() && joint.IsClaimed()));
}

// The stone on (1, 0), with at most one friend beside it, cannot get out along the edge.
bool IsCaughtOnEdge(const Shape& at) {
  // The wall already holds (1, 1) and (2, 1), so one or two stones here can extend only into the
  // corner or along the edge. A strong friend just beyond the next empty point would rescue them:
  // (3, 0) for one stone, (4, 0) for two.
  if (!at(1, 0).IsOther() || !at(0, 1).IsEmpty()) return false;
  if (at(2, 0).IsEmpty()) return !at(3, 0).IsOther(libs > 2);
  return at(2, 0).IsOther() && at(3, 0).IsEmpty() && at(3, 1).IsOwn() &&
         !at(4, 0).IsOther(libs > 2);
}

}  // namespace

void CreditCornerPocketEye(GameState& state) {
  for (const Orientation copy : Corners) {
    const auto corner = WalledCorner(state, copy);
    if (!corner || !corner->IsEmpty() || !IsPocketSide(*corner) ||
        !IsPocketSide(corner->Transposed())) {
      continue;
    }

    const PointPair inside = {(*corner)(0, 1), (*corner)(1, 0)};
    const Cell vacant = FindEmptyOpposite(inside, corner->Other());
    if (vacant != NoPoint || BothHold(inside, corner->Other())) {
      for (const Point& stone : inside) MarkCredited(state, stone);
      if (vacant != NoPoint) state.KeyPoint[vacant] = key::EyeMaker(corner->Own());
      CreditWall(state, *corner, vacant != NoPoint ? HalfEye : OneEye);
    }
    // The first corner with both sides in place ends the search, whatever its inside points hold.
    return;
  }
}

void CreditCornerEdgeStoneEye(GameState& state) {
  for (const Orientation copy : Corners) {
    const auto corner = WalledCorner(state, copy);
    if (!corner || !corner->IsEmpty()) continue;
    for (const Shape at : {corner->Transposed(), *corner}) {
      // This needs a stone on (1, 0) and none on (0, 1), so at most one of the two views matches.
      if (!IsCaughtOnEdge(at)) continue;
      MarkCredited(state, at(1, 0));
      state.KeyPoint[at] = key::EyeCapture;
      CreditWall(state, at, EyeAndAHalf);
    }
  }
}

//   +---------
//   | O X * .
//   | . O O .
//   | O O . .
void CreditCornerBlockEye(GameState& state, Colour owner) {
  for (const Orientation copy : Corners) {
    const auto corner = WalledCorner(state, copy);
    if (!corner || corner->Own() != owner || !corner->IsOwn()) continue;
    for (const Shape at : {*corner, corner->Transposed()}) {
      const Point capture = at(2, 0);
      // With (0, 0) and (1, 1) own, an empty (2, 0) is the stone's last liberty.
      if (!at(1, 0).IsOther() || !at(0, 2).IsOwn() || !capture.IsEmpty()) continue;
      const bool isFirm = !at(3, 0).IsOther() && !(at(3, 0).IsEmpty() && at(3, 1).IsOther());
      CreditWall(state, at, isFirm && capture.LibertiesIfOwn() > 2 ? EyeAndAHalf : OneEye);
    }
  }
}

}  // namespace marlowin::eyes
