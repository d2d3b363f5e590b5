#include "engine/analysis/half_eyes.h"

#include "engine/analysis/group_marks.h"
#include "engine/analysis/point_tests.h"
#include "engine/reading/neighbours.h"
#include "engine/reading/shape.h"
#include "engine/reading/trial.h"

// In this file the origin of every shape is the would-be eye, seen by the side that would own it.

namespace marlowin::analysis {
namespace {

void MarkEndangered(GameState& state, const Point& eye) {
  state.PointStatus[eye] = eye.IsClaimed() ? EndangeredEyePoint : EndangeredNeutralEyePoint;
}

void MarkEyeMaker(GameState& state, const Point& point) {
  state.KeyPoint[point] = key::EyeMaker(point.Own());
}

// The point is closed all round, but one stone of its wall is in a ko. Taking the opposing stone in
// atari next to that one makes the eye.
bool JudgeKoHalfEye(GameState& state, const Shape& eye) {
  for (const Shape& at : eye.Copies(I, H, D, R3)) {
    if (!at(1, 0).InAtari() || !at(1, 0).IsKoStone() || at.AnyOther({{-1, -1}, {-1, 1}})) continue;

    const Point prey = at(1, -1).InAtari() ? at(1, -1) : at(1, 1);
    if (!prey.InAtari()) continue;
    if (!prey.IsOther()) return false;

    state.KeyPoint[eye] = key::KoHalfEye;
    MarkEyeMaker(state, prey.AtariLiberty());
    MarkEndangered(state, eye);
    return true;
  }
  return false;
}

// Three sides are closed, by stones, by the edge or by influence with a stone behind it.
bool HasOneOpenSide(const Shape& eye) {
  const int influence = SideOf(eye.Own());
  int closedSides = 0;
  for (const Shape& at : eye.Copies(I, H, D, R3)) {
    if (at(1, 0).IsOther()) return false;
    if (at(1, 0).IsOwnOrEdge()) ++closedSides;
    if (at(1, 0).Status() != influence) continue;
    if (at(1, -1).Status() == influence || at(1, 1).Status() == influence) return false;
    if (!at.AnyOther({{1, -1}, {1, 1}}) && at.AnyOwn({{2, -1}, {2, 1}})) ++closedSides;
  }
  return closedSides == 3 && NoneOf(Neighbours(eye), [&](Cell cell) {
           return CountLibertiesIfPlayedWithCaptures(eye.State(), eye.Own(), cell) == 1;
         });
}

// The open side is a corridor along a wall. The owner closes it at a, its opponent enters at b.
//   . a X
//   @ b .
//   . O O
bool JudgeCorridor(GameState& state, const Shape& eye) {
  const auto at = eye.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& view) {
    return view.AreEmpty({{1, 0}, {2, 0}, {1, -1}}) && view.AreOwn({{1, 1}, {2, 1}}) &&
           view(2, -1).IsOther();
  });
  if (!at) return false;
  MarkEyeMaker(state, eye.Own() == state.MoverColour() ? (*at)(1, -1) : (*at)(1, 0));
  MarkEndangered(state, eye);
  return true;
}

// How far the owner controls the diagonals, which decide whether the eye will be a real one.
struct DiagonalControl {
  int secured = 0;
  Cell spoil = NoPoint;  // A diagonal on which the owner would play with a threat.
};

// Looks at the diagonal (-1, -1).
bool IsDiagonalSecured(const Shape& at) {
  const Point diagonal = at(-1, -1);
  return diagonal.IsOwn() || diagonal.IsClaimed() || IsUnsupportedOther(diagonal) ||
         IsUnsupportedOther(at(-2, -1)) || IsUnsupportedOther(at(-1, -2)) ||
         (diagonal.IsEmpty() && diagonal.LibertiesIfOther() < 3);
}

DiagonalControl RateDiagonals(GameState& state, const Shape& eye) {
  FixedList<Point, 4> loose;
  for (const Shape& at : eye.Copies(I, V, H, R2)) {
    if (!IsDiagonalSecured(at)) loose.push_back(at(-1, -1));
  }
  DiagonalControl control{.secured = 4 - loose.size()};
  if (control.secured > 2) return control;

  const auto isShort = [](const Point& stone) {
    return IsLiveOther(stone) && stone.Liberties() == 2;
  };
  if (AnyOf(eye.Diagonals(), isShort)) ++control.secured;
  for (const Point& diagonal : loose) {
    if (!IsEyeSpoilingPoint(state, eye.Own(), diagonal)) continue;
    ++control.secured;
    control.spoil = diagonal;
  }
  return control;
}

// The eye leans on another, which has an opposing stone on its own diagonal, and the opponent can
// push right in through the open side. Answers where that starts, else `NoPoint`.
Cell FindPushIn(GameState& state, const Shape& eye) {
  const auto isShakyEye = [&](const Point& diagonal) {
    return diagonal.Status() > EndangeredEyePoint &&
           HasOneFreeDiagonal(state, eye.Other(), diagonal);
  };
  if (NoneOf(eye.Diagonals(), isShakyEye)) return NoPoint;

  const Cell entrance = FindEmptyNeighbour(state, eye);
  if (entrance == NoPoint || state.PointStatus[entrance] >= EyeRegionTemp) return NoPoint;
  const BoardChange push(state, eye.Other(), entrance);
  return eye.LibertiesIfOther() > 1 ? entrance : NoPoint;
}

// An eye on the edge needs both of its diagonals: marks the one that is missing.
bool MarkEdgeDiagonal(GameState& state, const Shape& at, Cell spoil, bool canPushIn) {
  if (spoil == at(1, -1) || spoil == at(1, 1)) {
    MarkEyeMaker(state, at.At(spoil));
    return true;
  }
  for (const int dy : {-1, 1}) {
    if (at(1, dy).Status() == NeutralRegion && at(1, 2 * dy).IsEmpty() &&
        !at(0, 2 * dy).IsOther()) {
      state.KeyPoint[at(1, dy)] = canPushIn ? key::HalfEyePush : key::EyeMaker(at.Own());
      return true;
    }
  }
  return false;
}

// Marks the open side (1, 0). The side to move does better to close it from a diagonal, where it
// leans on an opposing stone.
void MarkOpenSide(GameState& state, const Shape& at, bool canPushIn) {
  int& keyPoint = state.KeyPoint[at(1, 0)];
  const auto canLean = [&](int dy) {
    return at.Own() == state.MoverColour() && !at.AnyOther({{2, -1}, {2, 0}, {2, 1}}) &&
           at(1, dy).IsFree() && at(1, -dy).IsOwn() && at(1, 2 * dy).IsOther();
  };
  if (IsUnsupported(at(1, -1)) || IsUnsupported(at(1, 1))) {
    keyPoint = key::VitalPoint(at.Own());
  } else if (keyPoint != key::None) {
    keyPoint = key::SharedHalfEyePush;
  } else if (canPushIn) {
    keyPoint = key::HalfEyePush;
  } else {
    MarkEyeMaker(state, canLean(1) ? at(1, 1) : canLean(-1) ? at(1, -1) : at(1, 0));
  }
}

// The eye shares its wall with a small eye on the diagonal, and that wall is under pressure.
// Answers the point from which the opponent would spoil it, else `NoPoint`.
Cell FindSharedWallAttack(const Shape& eye) {
  const auto at = eye.FirstMatch({I, V, H, R2}, [](const Shape& view) {
    const Point small = view(-1, -1);
    return small.EyeOwner() == view.Own() && (small.EyeSize() == 1 || small.EyeSize() == 3) &&
           (small.Line() == 1 || (view(-1, 0).IsOwn() && view(-2, 0).IsOther()) ||
            (view(0, -1).IsOwn() && view(0, -2).IsOther()));
  });
  if (!at) return NoPoint;
  return FirstOf(std::array{(*at)(1, 0), (*at)(0, 1)},
                 [](const Point& point) { return point.LibertiesIfOther() > 2; });
}

// Marks the move that decides the eye, and answers whether the eye is worth anything.
bool MarkDecidingPoint(GameState& state, const Shape& eye, Cell spoil, Cell pushIn) {
  const auto isOpen = [](const Shape& at) { return at(1, 0).IsEmpty() && !at(1, 0).IsClaimed(); };
  if (spoil != NoPoint) {
    MarkEyeMaker(state, eye.At(spoil));
  } else if (const auto at = eye.FirstMatch({I, H, D, R3}, isOpen)) {
    MarkOpenSide(state, *at, pushIn != NoPoint);
  }

  if (pushIn != NoPoint) {
    state.KeyPoint[pushIn] = key::HalfEyePush;
    return false;
  }
  const Cell attack = FindSharedWallAttack(eye);
  if (attack != NoPoint) state.KeyPoint[attack] = key::EyeCompletion;
  return attack == NoPoint;
}

bool JudgeHalfEye(GameState& state, const Shape& eye) {
  if (IsSurroundedBy(state, eye.Own(), eye)) return JudgeKoHalfEye(state, eye);
  if (!HasOneOpenSide(eye)) return false;
  if (JudgeCorridor(state, eye)) return true;

  const int intruders = CountOf(eye.Diagonals(), IsLiveOther);
  if (intruders > (eye.Line() == 1 ? 0 : 1)) return false;
  const auto [secured, spoil] = RateDiagonals(state, eye);
  if (secured < 2 + intruders) return false;

  const Cell pushIn = FindPushIn(state, eye);
  bool isDecidedOnEdge = false;
  for (const Shape& at : eye.Copies(I, H, D, R3)) {
    if (at.X() != FirstLine) continue;
    if (secured == 3 && MarkEdgeDiagonal(state, at, spoil, pushIn != NoPoint)) {
      isDecidedOnEdge = true;
    }
    if (!isDecidedOnEdge && secured != 4) return false;
  }
  MarkEndangered(state, eye);
  return isDecidedOnEdge || MarkDecidingPoint(state, eye, spoil, pushIn);
}

}  // namespace

void CreditHalfEyes(GameState& state) {
  for (const Cell point : BoardPoints) {
    if (!IsEmpty(state, point) || state.EyeRegionMark[point] != 0 ||
        state.PointStatus[point] >= OffBoardStatus) {
      continue;
    }
    const Cell stone =
        FirstOf(Neighbours(point), [&](Cell cell) { return state.Liberties[cell] > 1; });
    if (stone != NoPoint && EyeDigit(state.PointStatus[stone]) <= ManyEyes &&
        JudgeHalfEye(state, Shape(state, point, state.Board[stone]))) {
      AddEyeValue(state, state.PointStatus[stone], HalfEye);
    }
  }
}

void RestoreEndangeredEyePoints(GameState& state) {
  for (const Cell point : BoardPoints) {
    int& status = state.PointStatus[point];
    if (status == EndangeredNeutralEyePoint) status = NeutralRegion;
    if (status != EndangeredEyePoint) continue;

    // Every half eye has a stone next to it.
    const auto reaches = [&](Cell stone) { return PointsInReach(state, stone).contains(point); };
    status = SideOf(state.Board[FirstOf(StonesNewestFirst(state), reaches)]);
  }
}

}  // namespace marlowin::analysis
