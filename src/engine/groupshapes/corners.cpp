#include "engine/groupshapes/corners.h"

#include "engine/analysis/chain_surroundings.h"
#include "engine/reading/shape.h"
#include "engine/shapes/candidates.h"

// The shapes of this file start from the corner point, and "own" is the side that holds the corner.

namespace marlowin::groupshapes {
namespace {

using analysis::ChainsTouchNegativeStatus;
using analysis::ChainsTouchOtherNegativeStatus;
using analysis::FindTwoPointEyeBesideChain;

// Three stones close off the four points of the corner.
bool IsWalledCorner(const Shape& at) {
  return at.AreOwn({{2, 2}, {1, 2}, {2, 1}}) && at(1, 1).IsEmpty();
}

bool IsTroubledIntruder(const Point& stone) {
  return stone.IsOther(libs == 2) && stone.IsTroubled();
}

// A walled corner holds an opposing stone on a 1-2 point, and the group's other eye has two points
// and a weak wall. The larger of the two threats is met.
//   -------
//   | . * .
//   | X . O
//   | . O O
Cell FindMoveBesideTwoPointEye(const Shape& at) {
  const Point wall = at(1, 2);
  if (!IsWalledCorner(at) || !at.IsEmpty() || wall.Liberties() != 4) return NoPoint;
  if (EyeDigit(wall.Status()) < TwoEyes || EyeDigit(wall.Status()) > ManyEyes + 1) return NoPoint;

  const Shape side = at(0, 1).IsEmpty() ? at.Transposed() : at;
  const Point intruder = side(0, 1);
  const Point opposite = side(1, 0);
  if (!IsTroubledIntruder(intruder) || !opposite.IsEmpty()) return NoPoint;

  const auto eye = FindTwoPointEyeBesideChain(at.State(), at.Own(), wall.Chain());
  if (!eye || at.At(eye.point).LibertiesIfOwn() != 3) return NoPoint;

  const Point eyeWall = at.At(eye.stone);
  if (ChainsTouchOtherNegativeStatus(at.State(), wall.Chain(), eyeWall.Chain(),
                                     intruder.Status())) {
    return NoPoint;
  }
  if (intruder.Size() >= eyeWall.Size()) return eye.point;
  return opposite.IsFree() ? opposite : NoPoint;
}

// The corner above, where an atari from the 2-2 point leaves the wall three liberties.
Cell FindCornerLifePointA(const GameState& state, Colour defender) {
  return FirstFoundInCorners(state, defender, {I, V, H, R2}, [](const Shape& at) {
    const Cell move = FindMoveBesideTwoPointEye(at);
    return move != NoPoint && at(1, 1).LibertiesIfOwn() == 3 ? move : NoPoint;
  });
}

// The same corner, where the opponent has already reached the edge outside the wall.
Cell FindCornerLifePointB(const GameState& state, Colour defender) {
  const auto isOutflanked = [](const Shape& at) {
    return at(0, 2).IsEmpty() && at(0, 3).IsOther();
  };
  return FirstFoundInCorners(state, defender, {I, V, H, R2}, [&](const Shape& at) {
    return isOutflanked(at) || isOutflanked(at.Transposed()) ? FindMoveBesideTwoPointEye(at)
                                                             : NoPoint;
  });
}

// A walled corner with an intruder goes on along the side, to an end that is short of liberties.
//   -----------
//   | . * . . O
//   | X . O . O
//   | . O O O .
Cell FindCornerLifePointC(const GameState& state, Colour defender) {
  return FirstFoundInCorners(state, defender, {I, D, R3, V, H, R1, R2, A}, [&](const Shape& at) {
    const Point wall = at(2, 2);
    const Point end = at(4, 0);
    const bool fits =
        IsWalledCorner(at) && wall.Liberties() == 3 && EyeDigit(wall.Status()) == TwoEyes &&
        at.AreEmpty({{0, 0}, {1, 0}, {2, 0}, {3, 1}}) && at.AreOwn({{3, 2}, {4, 1}}) &&
        IsTroubledIntruder(at(0, 1)) && end.IsOwn(libs == 2) &&
        !ChainsTouchOtherNegativeStatus(state, wall.Chain(), end.Chain(), at(0, 1).Status());
    return fits ? at(1, 0) : NoPoint;
  });
}

// The same shape before the intrusion, when the space has six or seven points: a 1-2 point decides.
Cell FindCornerLifePointD(const GameState& state, Colour defender) {
  return FirstFoundInCorners(state, defender, {I, D, V, R3, R1, H, A, R2}, [&](const Shape& at) {
    const Point wall = at(2, 2);
    const Point end = at(4, 0);
    const bool fits = IsWalledCorner(at) && at.AreEmpty({{0, 1}, {1, 0}}) &&
                      wall.Liberties() == 4 && EyeDigit(wall.Status()) == ManyEyes &&
                      (at(1, 1).EyeSize() == 6 || at(1, 1).EyeSize() == 7) && !at(0, 2).IsOther() &&
                      at.AreOwn({{3, 2}, {4, 1}}) && end.IsOwn(libs == 2) &&
                      !ChainsTouchNegativeStatus(state, wall.Chain(), end.Chain());
    const Point move = wall.IsMovers() && at(0, 2).IsEmpty() ? at(0, 1) : at(1, 0);
    return fits ? move : NoPoint;
  });
}

// An empty corner is held by a knight's move, and an opposing stone can push through it.
//   -----------
//   | . . . . .
//   | . . . . .
//   | . . . * O
//   | . . O * X
Cell FindCornerShapePointA(const GameState& state, Colour holder) {
  const bool defends = holder == state.MoverColour();
  return FirstFoundInCorners(state, holder, {I, D, R3, V, H, R1, R2, A}, [&](const Shape& at) {
    const bool fits =
        at(2, 3).IsOwn(libs < 5) && at(4, 2).IsOwn() && at(4, 3).IsOther(libs > 2) &&
        at.AreFree({{3, 3}, {3, 2}}) && at.AreEmpty({{3, 0}, {3, 1}, {4, 1}}) &&
        at.AreEmpty({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}) &&
        (defends || !at(3, 4).IsOther(libs == 2));
    const Point move = defends && at(4, 2).Liberties() > 2 ? at(3, 3) : at(3, 2);
    return fits ? move : NoPoint;
  });
}

// The knight's move from two stones in the corner is open to a hane.
//   -----------
//   | . . . . .
//   | . . . . .
//   | . O O * .
//   | . . X * O
Cell FindCornerShapePointB(const GameState& state, Colour holder) {
  return FirstFoundInCorners(state, holder, {I, D, V, R3, R1, H, A, R2}, [](const Shape& at) {
    const Point pair = at(2, 2);
    const bool fits =
        pair.IsOwn(libs == 4) && at(1, 2).IsOwn() && !pair.HasAtariNeighbour() &&
        at(4, 3).IsOwn(libs > 2) && at(2, 3).IsOther(libs > 2) && at.AreFree({{3, 3}, {3, 2}}) &&
        at.AreEmpty({{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 1}, {4, 1}, {4, 2}}) &&
        !at(5, 2).IsOther() && at(4, 1).IsTerritory();
    return fits ? at(3, pair.IsMovers() ? 3 : 2) : NoPoint;
  });
}

}  // namespace

// Corners that count as alive, but in which one move still decides.
void PostCornerLifePoints(GameState& state) {
  const auto postForBothSides = [&](auto find, int score) {
    for (const Colour defender : {White, Black}) {
      const Cell point = find(state, defender);
      if (point != NoPoint) AddCandidate(state, point, score, Reason{542});
    }
  };
  postForBothSides(FindCornerLifePointA, 1);
  postForBothSides(FindCornerLifePointB, 1);
  postForBothSides(FindCornerLifePointC, 2);
  if (state.MoveCount > 15) postForBothSides(FindCornerLifePointD, 1);
}

// A prisoner on a 1-2 point gives an eye, and the opposite 1-2 point divides it from the other.
//   -------
//   | . X .
//   | * O O
//   | . O .
//   | O . .
void SaveCornerEye(GameState& state) {
  for (const Orientation corner : {I, D, V, R3, R1, H, A, R2}) {
    const Shape view = Corner(state, corner, Black);
    const Shape at = view(1, 1).Holds(White) ? view.SeenBy(White) : view;
    const Point wall = at(1, 1);
    const Point prisoner = at(1, 0);
    if (wall.IsOwn(libs < 4) && wall.IsEnclosed() && wall.GroupEyeDigit() == TwoEyes &&
        at.AreOwn({{1, 2}, {2, 1}, {0, 3}}) && at.AreEmpty({{0, 0}, {0, 2}}) && at(0, 1).IsFree() &&
        at(0, 2).IsTerritory() && prisoner.IsOther(libs == 1) && prisoner.IsDead() &&
        (prisoner.Size() == 1 || (prisoner.Size() == 2 && at(3, 1).IsOwn()))) {
      AddCandidate(state, at(0, 1), wall.GroupSize(), Reason{527});
    }
  }
}

// The first thin corner enclosure, the mover's before the opponent's.
void PostCornerShapePoint(GameState& state) {
  for (const auto find : {FindCornerShapePointA, FindCornerShapePointB}) {
    for (const Colour holder : {state.MoverColour(), state.OpponentColour()}) {
      if (const Cell point = find(state, holder); point != NoPoint) {
        AddCandidate(state, point, 3, Reason{540});
        return;
      }
    }
  }
}

}  // namespace marlowin::groupshapes
