#include <algorithm>

#include "engine/analysis/eyes/compact_shapes.h"
#include "engine/analysis/eyes/space_end.h"
#include "engine/analysis/eyes/space_judges.h"

// Four points in a row, straight, bent or zigzag, are two eyes unless the opponent can shorten the
// row or a wall is short of liberties. Such a row is judged from one of its two inner points.

namespace marlowin::eyes {
namespace {

// The second point of a straight four, the middle of a bent four's long side, or either inner point
// of a zigzag.
Cell FindInnerPoint(const Shape& start) {
  for (Shape at : start.Copies(I, D)) {
    while (InSpace(at(-1, 0))) at = at.From(-1, 0);
    if (InSpace(at(1, 0)) && InSpace(at(2, 0))) return at(1, 0);
  }
  for (const Shape& diagonal : DiagonalViews(start)) {
    if (InSpace(diagonal) && AnyOf(Inside(diagonal), InSpace) &&
        AnyOf(Outside(diagonal), InSpace)) {
      return diagonal;
    }
  }
  return start;
}

struct RowEnds {
  SpaceEnd near;  // Next to the inner point.
  SpaceEnd far;
};

RowEnds FindEnds(const Point& inner) {
  RowEnds ends{};
  for (const Shape& arm : NeighbourViews(inner)) {
    if (!InSpace(arm)) continue;
    const Cell next = FirstOf(std::array{arm(1, 0), arm(0, -1), arm(0, 1)}, InSpace);
    if (next == NoPoint) {
      ends.near = SpaceEnd(arm);
    } else {
      ends.far = SpaceEnd(Facing(arm, next));
    }
  }
  return ends;
}

int JudgeEnds(const EyeSite& inner) {
  const auto [near, far] = FindEnds(inner);
  if (near.IsClosed() && far.IsClosed()) {
    inner.MarkVitalPoint(near);
    return HalfEye;
  }
  if (near.IsClosed() || far.IsClosed()) return OneEye;

  for (const SpaceEnd& end : {near, far}) {
    const Point corner = end.At(end.LastOpenCorner());
    if (IsUnclaimed(corner) && AnyOf(end.Corners(), IsLiveOther)) {
      inner.MarkEyeMaker(corner);
      return EyeAndAHalf;
    }
  }
  return TwoEyes;
}

// Like `IsPressedGap`, except that a stone which only leans on the edge does not count.
bool IsPressedDiagonal(const Shape& diagonal) {
  return AnyOf(std::array{diagonal, diagonal.Transposed()}, [](const Shape& way) {
    return IsPressedGap(way) && (way(1, 0).IsOther() || !AnyHolds(Beside(way, 1), OffBoard));
  });
}

// Each gap that the opponent can walk into, from the inner point outward, costs half an eye.
int DiscountPressedGaps(const EyeSite& inner, int value) {
  const auto lower = [&](Cell gap) {
    if (value == TwoEyes) inner.MarkEyeMaker(gap);
    --value;
  };
  const auto check = [&](const Shape& gap) {
    if (IsPressedGap(gap)) lower(gap);
  };

  const auto neighbours = NeighbourViews(inner);
  for (const Shape& wall : neighbours) check(wall);
  for (const Shape& diagonal : DiagonalViews(inner)) {
    if (AnyOf(Inside(diagonal), InSpace) && IsPressedDiagonal(diagonal)) lower(diagonal);
  }
  for (const Shape& arm : neighbours) {
    if (InSpace(arm)) check(arm.From(1, 0));
  }

  const auto bend =
      inner.FirstMatch({V, I, H, R2}, [](const Shape& at) { return InSpace(at(1, 1)); });
  if (bend) {
    check(bend->From(2, 1));
    check(bend->From(1, 2).Transposed());
  }

  const auto line = inner.FirstMatch({I, D}, [](const Shape& at) {
    return at.AreEmpty({{1, 0}, {2, 0}}) && IsPressedGap(at.From(3, 0));
  });
  if (line) lower((*line)(3, 0));
  return value;
}

// --- The cutting points of a zigzag. Each rule finds the vital point of its copy. ---

// Connecting at `cut` leaves two liberties; or three, of which the opponent can safely take one.
bool IsShortAfterConnecting(const Point& cut, std::initializer_list<Point> liberties) {
  const int count = cut.LibertiesIfOwn();
  return count == 2 || (count == 3 && AnyOf(liberties, [](const Point& liberty) {
                          return liberty.LibertiesIfOther() > 2;
                        }));
}

// The stone in the bend and the end wall beside it are both short of liberties.
//   . e e O
//   e @ O .
Cell FindCutBehindBend(const Shape& at) {
  const Point cut = at(2, 0);
  if (at(1, 0).Liberties() != 3 || !cut.IsEmpty() || cut.Status() >= EyeRegionTemp ||
      !InSpace(at(1, -1)) || at(2, -1).Liberties() != 2) {
    return NoPoint;
  }
  return IsShortAfterConnecting(cut, {at(3, 0), at(2, 1)}) ? Cell{at} : NoPoint;
}

// The same at the other end.
//   e e O .
//   . @ e O
Cell FindCutBehindEnd(const Shape& at) {
  const bool fits = InSpace(at(1, 0)) && at(2, 0).Liberties() == 2 && at(1, -1).Liberties() == 3 &&
                    InSpace(at(0, -1)) && IsShortAfterConnecting(at(2, -1), {at(3, -1), at(2, -2)});
  return fits ? Cell{at(0, -1)} : NoPoint;
}

bool IsLoneWallStone(const Point& wall) { return wall.Liberties() == 3 && wall.Size() == 1; }

// A lone stone fills the bend, and both corners of the end beside it are open.
Cell FindLoneStoneInBend(const Shape& at) {
  const bool fits = IsLoneWallStone(at(1, 0)) && IsUnclaimed(at(2, 0)) && InSpace(at(1, -1)) &&
                    IsUnclaimed(at(2, -2)) && at(2, -1).IsOwn();
  return fits ? Cell{at} : NoPoint;
}

Cell FindLoneStoneBesideEnd(const Shape& at) {
  const bool fits = InSpace(at(1, 0)) && AllOf(Beside(at, 2), IsUnclaimed) && InSpace(at(0, -1)) &&
                    IsLoneWallStone(at(1, -1));
  return fits ? Cell{at(0, -1)} : NoPoint;
}

// Finds and marks a placement that threatens part of the wall, and so gains the opponent a move.
bool MarkShortWall(const EyeSite& inner) {
  const auto isLine = [](const Shape& at) { return InSpace(at(1, 0)) && InSpace(at(-1, 0)); };

  if (const auto line = inner.FirstMatch({I, D}, isLine)) {
    const Cell end = FirstOf(std::array{line->From(1, 0), line->FlipX().From(1, 0)},
                             [&](const Shape& arm) { return HasTwoLiberties(arm(1, 0)); });
    inner.MarkVitalPoint(end);
    return end != NoPoint;
  }

  const Cell atari = AnyOf(inner.Neighbours(), HasTwoLiberties)
                         ? Cell{inner}
                         : FirstOf(NeighbourViews(inner), [&](const Shape& arm) {
                             return InSpace(arm) && AnyOf(Beside(arm, 0), HasTwoLiberties);
                           });
  if (atari != NoPoint) {
    inner.SetKeyPoint(atari, key::FourPointEye(inner.Own()));
    return true;
  }

  for (const auto rule :
       {FindCutBehindBend, FindCutBehindEnd, FindLoneStoneInBend, FindLoneStoneBesideEnd}) {
    if (const Cell vital = inner.FirstFound({I, V, H, R2, D, R1, R3, A}, rule); vital != NoPoint) {
      inner.MarkVitalPoint(vital);
      return true;
    }
  }
  return false;
}

// Bent four in the corner: a ko, unless the wall has outside liberties to spare. In the upper left
// corner it counts only against a space that is otherwise worth two eyes.
//   +-------
//   | e @ e
//   | e O
bool IsBentFourInCorner(const EyeSite& inner, int value) {
  return AnyOf(std::array{I, V, H, R2}, [&](Orientation copy) {
    const Shape at = Corner(inner.State(), copy, inner.Own());
    return (inner == at(1, 0) || inner == at(0, 1)) && InSpace(at(1, 0)) && InSpace(at(0, 1)) &&
           at(1, 1).IsOwn(libs < 6) && (copy != I || value == TwoEyes);
  });
}

int JudgeOtherFour(const EyeSite& inner) {
  int value = DiscountPressedGaps(inner, JudgeEnds(inner));
  if (value == TwoEyes && MarkShortWall(inner)) --value;
  if (IsBentFourInCorner(inner, value)) {
    inner.MarkVitalPoint(inner);
    --value;
  }
  return std::max(value, NoEye);
}

}  // namespace

int JudgeFourPointEye(const EyeSite& start) {
  if (IsSquareFourCorner(start, InSpace)) return OneEye;
  if (const Cell centre = FindPyramidFourCentre(start, InSpace); centre != NoPoint) {
    start.MarkVitalPoint(centre);
    return EyeAndAHalf;
  }
  return JudgeOtherFour(start.MovedTo(FindInnerPoint(start)));
}

}  // namespace marlowin::eyes
