#include <algorithm>

#include "engine/analysis/eyes/compact_shapes.h"
#include "engine/analysis/eyes/space_end.h"
#include "engine/analysis/eyes/space_judges.h"

// Three points, straight or bent, are two eyes if the owner takes the middle and one if the
// opponent does. Every weakness of the wall takes half an eye off that.

namespace marlowin::eyes {
namespace {

using Arms = FixedList<SpaceEnd, 2>;

Arms ArmsOf(const Point& middle) {
  Arms arms;
  for (const Shape& view : NeighbourViews(middle)) {
    if (InSpace(view)) arms.push_back(SpaceEnd(view));
  }
  return arms;
}

// The corner with which the opponent would close an arm at once.
Cell FindWeakCorner(const Arms& arms) {
  for (const SpaceEnd& arm : arms) {
    const Point corner = arm.At(arm.LastOpenCorner());
    if (IsUnclaimed(corner) && !arm.HasCornerInKo()) return corner;
  }
  return NoPoint;
}

// With both arms closed there is no eye, unless one of the closing stones can be taken.
int JudgeClosedArms(const EyeSite& middle, const Arms& arms) {
  Point capture = middle.At(NoPoint);
  for (const SpaceEnd& arm : arms) {
    for (const Point& corner : arm.Corners()) {
      if (corner.IsOther(libs == 1)) capture = corner.AtariLiberty();
    }
  }
  return capture.IsFree() ? middle.HalfEyeAt(capture) : NoEye;
}

// The opponent can reach a gap on a diagonal, and the owner cannot trap it on the way there.
bool IsPressedDiagonal(const Shape& diagonal) {
  const std::array ways = {diagonal, diagonal.Transposed()};
  const auto isUnhindered = [](const Shape& way) {
    return !way(1, 0).IsFree() || AllOf(Beside(way, 1), [](const Point& flank) {
      return !flank.IsEmpty() || flank.LibertiesIfOther() > 2;
    });
  };
  return AnyOf(ways, IsPressedGap) && AnyOf(Inside(diagonal), InSpace) && AllOf(ways, isUnhindered);
}

// Finds the first place where the opponent is already at the wall. While the space is worth its
// full `value`, an entry at its far ends is less urgent than the middle, and is not marked.
bool MarkEntry(const EyeSite& middle, const Arms& arms, int value) {
  const auto slide = middle.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.X() == FirstLine && IsGap(at(0, 1)) && IsGap(at(1, 1)) && at(1, 2).IsEmpty();
  });
  if (slide) {
    middle.MarkEyeMaker((*slide)(1, 2));
    return true;
  }

  for (const SpaceEnd& arm : arms) {
    if (!IsPressedGap(arm.From(1, 0))) continue;
    if (value == OneEye) middle.MarkEyeMaker(arm.Wall());
    return true;
  }

  if (AnyOf(NeighbourViews(middle), IsPressedGap)) {
    if (value == EyeAndAHalf && !OwnerMoves(middle)) {
      middle.SetKeyPoint(middle, key::EyeCompletion);
    } else {
      middle.MarkVitalPoint(middle);
    }
    return true;
  }

  const Cell diagonal = FirstOf(DiagonalViews(middle), IsPressedDiagonal);
  if (value == OneEye) middle.MarkEyeMaker(diagonal);
  return diagonal != NoPoint;
}

// What is left of `value` when the wall has too many gaps to close.
int DiscountGaps(const Point& middle, const Arms& arms, int value) {
  const auto diagonals = DiagonalViews(middle);
  const auto& [northWest, southWest, northEast, southEast] = diagonals;
  if ((IsGap(northWest) || IsGap(southEast)) && (IsGap(southWest) || IsGap(northEast))) {
    value = std::min(value, OneEye);
  }

  const auto isBare = [](const SpaceEnd& arm) {
    return IsGap(arm.Wall()) && AnyOf(Beside(arm, 0), IsGap);
  };
  if (AnyOf(arms, isBare)) --value;

  const auto isWithinReach = [](const Shape& diagonal) {
    return IsGap(diagonal) && ((IsNeutral(diagonal(1, 0)) && diagonal(2, 0).IsOther()) ||
                               (IsNeutral(diagonal(0, 1)) && diagonal(0, 2).IsOther()));
  };
  return AnyOf(diagonals, isWithinReach) ? std::min(value, OneEye) : value;
}

// A bent three on the edge with nothing at its back.
//   | . .
//   | . *
//   | @ e
//   | e
Cell FindEdgeOpening(const Shape& middle) {
  const auto isInside = [](const Point& point) { return point.Status() > EndangeredEyePoint; };
  const auto bend = middle.FirstMatch({I, V, H, R2, D, R1, R3, A}, [&](const Shape& at) {
    return at.X() == FirstLine && isInside(at(1, 0)) && isInside(at(0, 1)) && at(1, -1).IsFree() &&
           at.AreEmpty({{0, -1}, {0, -2}, {1, -2}}) && !at(0, -3).IsOwn(libs > 1) &&
           !at(1, -3).IsOwn(libs > 1);
  });
  return bend ? Cell{(*bend)(1, -1)} : NoPoint;
}

// Nothing is pressing on the wall: the vital point decides, or the point that closes the last gap.
int JudgeWholeSpace(const EyeSite& middle) {
  if (AnyOf(middle.Neighbours(), HasTwoLiberties)) {
    if (!OwnerMoves(middle)) middle.SetKeyPoint(middle, key::ThreePointEye(middle.Own()));
    return OneEye;
  }
  for (const Shape& diagonal : DiagonalViews(middle)) {
    const Cell block =
        FirstOf(Outside(diagonal), [](const Point& outer) { return outer.IsFree(); });
    if (IsGap(diagonal) && block != NoPoint) {
      middle.MarkEyeMaker(block);
      return EyeAndAHalf;
    }
  }
  middle.MarkVitalPoint(middle);
  return EyeAndAHalf;
}

}  // namespace

int JudgeThreePointEye(const EyeSite& start) {
  const EyeSite middle = start.MovedTo(FindMiddle(start, InSpace));
  const Arms arms = ArmsOf(middle);

  const int closedArms = CountOf(arms, [](const SpaceEnd& arm) { return arm.IsClosed(); });
  if (closedArms == 2) return JudgeClosedArms(middle, arms);

  const Cell weakCorner = FindWeakCorner(arms);
  int value = EyeAndAHalf - closedArms - (weakCorner != NoPoint ? 1 : 0);
  if (value == HalfEye) return middle.HalfEyeAt(weakCorner);

  if (MarkEntry(middle, arms, value)) --value;
  value = DiscountGaps(middle, arms, value);

  if (value == EyeAndAHalf) return JudgeWholeSpace(middle);
  if (value == OneEye) {
    if (const Cell opening = FindEdgeOpening(middle); opening != NoPoint) {
      return middle.HalfEyeAt(opening);
    }
  }
  return value;
}

}  // namespace marlowin::eyes
