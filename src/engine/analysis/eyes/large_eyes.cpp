#include "engine/analysis/eyes/compact_shapes.h"
#include "engine/analysis/eyes/space_judges.h"
#include "engine/reading/nearby.h"

// Five or six points are two eyes, except in a few compact shapes that have a vital point.

namespace marlowin::eyes {
namespace {

// --- Five points ---

//   . @ e e
//   e e . .
bool IsNShapeFiveJunction(const Point& point) {
  return InSpace(point) && Shape(point).AnyMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return InSpace(at(1, 0)) && InSpace(at(2, 0)) && InSpace(at(0, 1)) && InSpace(at(-1, 1));
  });
}

Cell FindNShapeFiveJunction(const Point& start) {
  const auto isJunction = [&](Cell cell) { return IsNShapeFiveJunction(start.At(cell)); };
  if (isJunction(start)) return start;
  if (const Cell near = FirstOf(Surroundings(start), isJunction); near != NoPoint) return near;
  for (const Shape& next : NeighbourViews(start)) {
    if (InSpace(next) && isJunction(next(1, 0))) return next(1, 0);
  }
  return NoPoint;
}

// A placement on the junction gives atari.
bool JudgeFiveBesideWeakChain(const EyeSite& start) {
  const Point junction = start.At(FindNShapeFiveJunction(start));
  if (junction == NoPoint || NoneOf(junction.Neighbours(), HasTwoLiberties)) {
    return false;
  }
  start.SetKeyPoint(junction, key::ThreePointEye(start.Own()));
  return true;
}

// --- The block of six. It is seen from the middle of a long side, which runs from left to right;
// the other long side may lie above or below. ---

std::optional<Shape> FindBlockOfSix(const Point& start) {
  const auto isRow = [](const Shape& at) {
    return InSpace(at) && InSpace(at(-1, 0)) && InSpace(at(1, 0));
  };
  const auto isBlock = [&](const Shape& at) {
    return isRow(at) && (isRow(at.From(0, 1)) || isRow(at.From(0, -1)));
  };
  if (const auto block = Shape(start).FirstMatch({D, I}, isBlock)) return block;
  for (const Point& next : start.Neighbours()) {
    if (const auto block = Shape(next).FirstMatch({D, I}, isBlock)) return block;
  }
  return std::nullopt;
}

// The gaps at the block's ends and corners that have an opposing stone right outside.
FixedList<Cell, 16> FindTouchedGaps(const Shape& block) {
  FixedList<Cell, 16> gaps;
  for (const Shape& diagonal : DiagonalViews(block)) {
    if (IsGap(diagonal) && AnyHolds(Outside(diagonal), block.Other())) gaps.push_back(diagonal);
  }
  for (const Shape at : {block, block.FlipX()}) {
    if (IsGap(at(2, 0)) && at(3, 0).IsOther()) gaps.push_back(at(2, 0));
  }
  for (const Shape at : block.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (IsGap(at(2, -1)) && (at(3, -1).IsOther() || at(2, -2).IsOther())) gaps.push_back(at(2, -1));
  }
  return gaps;
}

// The middle of a row that is walled at both ends: there the owner lives without closing the gap.
Cell FindMiddleOfWalledRow(const Shape& block) {
  for (const int row : {0, -1, 1}) {
    if (InSpace(block(0, row)) && block.AreOwn({{2, row}, {-2, row}})) return block(0, row);
  }
  return NoPoint;
}

// A gap in the middle of a long side, with an opposing stone diagonally outside it.
bool MarkSideGap(const EyeSite& site, const Shape& block) {
  for (const Shape at : BothSides(block)) {
    const Point inner = InSpace(at(0, 1)) ? at(0, 1) : Point(at);
    const Shape gap = Facing(inner, at.From(inner)(0, 1));
    if (!IsGap(gap) || NoneOf(Beside(gap, 1), IsLiveOther)) continue;

    if (!OwnerMoves(site)) {
      site.MarkVitalPoint(inner);
    } else {
      const bool hasRoom = gap(1, 0).IsFree() && !BothHold(Beside(gap, 1), gap.Other());
      site.MarkEyeMaker(hasRoom ? gap(1, 0) : Point(gap));
    }
    return true;
  }
  return false;
}

// A wall that bends round an end of the block has no outside liberty to spare.
Cell FindPlacementAgainstWall(const Shape& block) {
  const auto isTightWall = [&](const Point& wall) {
    return wall.Liberties() == 4 &&
           (wall.SharesChainWith(block(2, 0)) || wall.SharesChainWith(block(-2, 0)));
  };
  if (AnyOf(Beside(block, 0), isTightWall)) return block;
  for (const int side : {1, -1}) {
    if (InSpace(block(0, side)) && isTightWall(block(0, 2 * side))) return block(0, side);
  }
  return NoPoint;
}

// The block's short side lies on the edge, and a wall has only three liberties.
Cell FindPlacementOnEdge(const Shape& block) {
  const Shape at = block.X() == SecondLine ? block : block.FlipX();
  if (at.X() != SecondLine) return NoPoint;

  if (AnyOf(Beside(at, 0), [](const Point& wall) { return wall.Liberties() == 3; })) return at;
  for (const int side : {1, -1}) {
    if (at(0, 2 * side).Liberties() == 3 && at(0, side).IsFree()) return at(0, side);
  }

  // In the corner, the end wall can be put in atari from outside.
  if (at(2, 0).Liberties() != 3) return NoPoint;
  for (const Shape corner : BothSides(at)) {
    const auto isExposed = [&](int otherRow) {
      return IsTwoPointSafeExtension(at.State(), at.Other(), at(2, 0), at(1, 0),
                                     corner(1, otherRow));
    };
    if (corner.Y() == FirstLine && isExposed(1)) return corner;
    if (corner.Y() == SecondLine && corner(0, -1).IsFree() && isExposed(-1)) return corner(0, -1);
  }
  return NoPoint;
}

// Alive as it stands, unless its wall has a gap or is short of liberties.
int JudgeBlockSix(const EyeSite& site, const Shape& block) {
  if (const auto gaps = FindTouchedGaps(block); !gaps.empty()) {
    const bool isInCorner = EdgeDistX(block) <= 2 && EdgeDistY(block) <= 2;
    const bool hasKeyPoint = gaps.size() <= (isInCorner ? 1 : 2);
    if (hasKeyPoint && OwnerMoves(site)) site.MarkVitalPoint(FindMiddleOfWalledRow(block));
    if (hasKeyPoint && !OwnerMoves(site)) site.MarkEyeMaker(gaps.back());
    return EyeAndAHalf;
  }
  if (MarkSideGap(site, block)) return EyeAndAHalf;

  Cell vital = FindPlacementAgainstWall(block);
  if (vital == NoPoint) vital = FindPlacementOnEdge(block);
  site.MarkVitalPoint(vital);
  return vital != NoPoint ? EyeAndAHalf : TwoEyes;
}

}  // namespace

int JudgeFivePointEye(const EyeSite& start) {
  Cell vital = FindCrossCentre(start, InSpace);
  if (vital == NoPoint) vital = FindBulkyFivePoint(start, InSpace);
  start.MarkVitalPoint(vital);
  return vital != NoPoint || JudgeFiveBesideWeakChain(start) ? EyeAndAHalf : TwoEyes;
}

int JudgeSixPointEye(const EyeSite& start) {
  if (const Cell centre = FindRabbitySixCentre(start, InSpace); centre != NoPoint) {
    start.MarkVitalPoint(centre);
    return EyeAndAHalf;
  }
  const auto block = FindBlockOfSix(start);
  return block ? JudgeBlockSix(start, *block) : ManyEyes;
}

}  // namespace marlowin::eyes
