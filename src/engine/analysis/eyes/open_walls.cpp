#include "engine/analysis/eyes/open_walls.h"

// Throughout, w is the empty wall, d a diagonal of the eye, and s a shoulder.
//   . d s
//   @ w .
//   . d s

namespace marlowin::eyes {
namespace {

constexpr bool IsVertical(const Shape& at) { return at.IsCopy(D) || at.IsCopy(R3); }

// --- An own stone stands beyond the wall ---

// With a diagonal behind the eye still open, the opponent can also take one beside the wall.
Cell FindSecondOpenDiagonal(const Shape& at) {
  if (NoneOf(Beside(at, -1), IsUnclaimed)) return NoPoint;
  for (const int side : {-1, 1}) {
    const Point diagonal = at(1, side);
    if (diagonal.IsFree() && at(1, -side).IsOwn() && diagonal.LibertiesIfOther() > 2) {
      return diagonal;
    }
  }
  return NoPoint;
}

// With an opposing stone on one shoulder: a diagonal that the opponent can work its way to.
Cell FindReachableDiagonal(const Shape& at) {
  const int first = IsVertical(at) ? 1 : -1;
  for (const int side : {first, -first}) {
    const Point shoulder = at(2, side);
    if (at(1, side).IsEmpty() && ((IsUnclaimed(at(2, -side)) && shoulder.Liberties() > 2) ||
                                  shoulder.LibertiesIfOther() > 2)) {
      return at(1, side);
    }
  }
  return NoPoint;
}

// The stone beyond the wall is leant on from the side, and may be cut off.
WallThreat FindCutAtWall(const Shape& at) {
  const Point wall = at(1, 0);
  const PointPair shoulders = Beside(at, 2);
  if (AnyHolds(shoulders, at.Own()) || AnyOf(shoulders, IsUnsupported) ||
      !AnyHolds(shoulders, at.Other())) {
    return {};
  }
  if (BothHold(shoulders, at.Other())) return {Danger::Unsafe, wall};

  const bool isShort = at(2, 0).Liberties() == 2;
  const Cell diagonal = isShort ? FirstEmpty(Beside(at, 1)) : FindReachableDiagonal(at);
  if (diagonal == NoPoint && !isShort) return {};
  return {Danger::Unsafe, ByMover(at, diagonal, wall)};
}

// --- No own stone stands beyond the wall ---

// The wall is a tiger's mouth, but one of its jaws is short of liberties. Above and below the eye,
// three liberties are already too few when both shoulders are open.
Cell FindWeakTigersMouth(const Shape& at) {
  const Point wall = at(1, 0);
  const Point front = at(2, 0);
  const PointPair jaws = Beside(at, 1);
  const PointPair shoulders = Beside(at, 2);
  if (!front.IsFree() || !BothHold(jaws, at.Own())) return NoPoint;

  const auto hasJawWith = [&](int liberties) {
    return AnyOf(jaws, [&](const Point& jaw) { return jaw.Liberties() == liberties; });
  };
  if (hasJawWith(2)) {
    const auto isHeld = [](const Point& shoulder) {
      return shoulder.IsOwn() || (shoulder.IsEmpty() && shoulder.LibertiesIfOther() < 3);
    };
    return OwnerMoves(at) && AnyOf(shoulders, isHeld) ? front : wall;
  }

  const auto isOpen = [](const Point& shoulder) { return shoulder.LibertiesIfOther() > 2; };
  const auto isLeantOn = [&](int side) {
    return at(1, side).Liberties() == 3 && at(2, side).IsOwn() && IsLiveOther(at(2, -side));
  };
  if ((IsVertical(at) && hasJawWith(3) && AllOf(shoulders, isOpen)) ||
      ((isLeantOn(-1) || isLeantOn(1)) && front.LibertiesIfOwn() == 2 &&
       front.LibertiesIfOther() > 2)) {
    return ByMover(at, front, wall);
  }
  return NoPoint;
}

// The opponent is one step from the wall, or about to slide up to it along the edge.
WallThreat FindPushAtWall(const Shape& at) {
  const Point front = at(2, 0);
  const auto comesFrom = [&](int side) {
    const Point near = at(2, side);
    const Point far = at(2, -side);
    const bool isClose =
        IsLiveOther(near) ||
        (near.IsOffBoard() && (IsLiveOther(at(3, -side)) || IsLiveOther(at(3, 0))));
    return isClose && !far.IsOwn() &&
           !(far.IsEmpty() && front.LibertiesIfOwn() > 2 && far.LibertiesIfOther() < 3);
  };
  if (!front.IsOther() && !comesFrom(-1) && !comesFrom(1)) return {};

  const Cell block = OwnerMoves(at) && front.IsEmpty() ? FirstEmpty(Beside(at, 2)) : NoPoint;
  return {Danger::Unsafe, block != NoPoint ? block : Cell{at(1, 0)}};
}

}  // namespace

WallThreat FindWallThreat(const Shape& at, bool isWhole) {
  const bool isBacked = at(2, 0).IsOwn();
  if (isWhole) {
    const Cell point = isBacked ? FindSecondOpenDiagonal(at) : FindWeakTigersMouth(at);
    if (point != NoPoint) return {Danger::Decisive, point};
  }
  return isBacked ? FindCutAtWall(at) : FindPushAtWall(at);
}

}  // namespace marlowin::eyes
