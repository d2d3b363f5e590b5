#include "engine/analysis/eyes/dead_shapes.h"

#include "engine/analysis/eyes/compact_shapes.h"
#include "engine/analysis/eyes/eye_site.h"

// Here "own" is the chain under test, and "other" the side that surrounds it.

namespace marlowin::eyes {
namespace {

constexpr bool IsChainStone(const Point& point) { return point.IsOwn(); }

// --- Three stones and the pyramid four: is the wall round their arms complete? The arm is at
// (1, 0) of the centre stone, and the wall runs one point away from it. ---

// Two points flank a place in the wall. It holds if one is part of the wall, or both are free.
bool CanHoldWall(const PointPair& flanks, Colour wall) {
  return AnyHolds(flanks, wall) || BothHold(flanks, Empty);
}

// Beside the arm lies a liberty that the chain's own shape does not cover.
bool HasSideLiberty(const Shape& at) { return at(1, 1).IsEmpty() && !at(0, 1).IsOwn(); }
PointPair SideWallFlanks(const Shape& at) { return {at(0, 2), at(2, 2)}; }

bool IsTipSealed(const Shape& at) {
  if (!at(2, 0).IsEmpty()) return false;
  if (at(3, 0).IsOther()) return CanHoldWall(Beside(at, 3), at.Other());

  const auto isShut = [](const Shape& side) {
    return side(2, 1).IsOtherOrEdge() ||
           FindEmptyOpposite({side(1, 2), side(2, 2)}, side.Other()) != NoPoint;
  };
  return at(3, 0).IsOffBoard() && isShut(at) && isShut(at.FlipY());
}

struct Seal {
  int sealedLiberties = 0;
  Cell besideCentre = NoPoint;  // A liberty of the centre stone.
  Cell cuttingPoint = NoPoint;  // All that a wall along the edge still lacks.
};

void InspectSide(const Shape& at, Seal& seal) {
  if (!HasSideLiberty(at)) return;
  if (at(0, 1).IsEmpty()) seal.besideCentre = at(0, 1);

  const Point wall = at(1, 2);
  const PointPair flanks = SideWallFlanks(at);
  if (wall.IsOther() && at(1, -1).IsOffBoard()) {
    const Point hole = at.At(FindEmptyOpposite(flanks, at.Other()));
    if (IsUnclaimed(hole)) {
      seal.cuttingPoint = hole;
    } else if (hole != NoPoint || BothHold(flanks, at.Other())) {
      ++seal.sealedLiberties;
    }
  } else if (wall.IsOffBoard() || (wall.IsOther() && CanHoldWall(flanks, at.Other()))) {
    ++seal.sealedLiberties;
  }
}

Seal InspectSeal(const Shape& centre) {
  Seal seal;
  for (const Shape at : centre.Copies(I, H, D, R3)) {
    if (!at(1, 0).IsOwn()) continue;
    if (IsTipSealed(at)) ++seal.sealedLiberties;
    InspectSide(at.FlipY(), seal);
    InspectSide(at, seal);
  }
  return seal;
}

Cell FindTipSealingPoint(const Shape& at) {
  if (!at(2, 0).IsEmpty()) return NoPoint;
  const Point wall = at(3, 0);
  const PointPair flanks = Beside(at, 3);
  if (wall.IsEmpty()) return CanHoldWall(flanks, at.Other()) ? Cell{wall} : NoPoint;
  if (wall.IsOffBoard()) return FindEmptyOpposite(Beside(at, 2), at.Other());

  const bool isHalfHeld = AnyHolds(flanks, OffBoard) || AnyHolds(flanks, at.Own());
  return wall.IsOther() && isHalfHeld ? FirstOf(flanks, IsUnclaimed) : NoPoint;
}

Cell FindSideSealingPoint(const Shape& at) {
  if (!HasSideLiberty(at)) return NoPoint;
  const Point wall = at(1, 2);
  if (wall.IsEmpty() && CanHoldWall(SideWallFlanks(at), at.Other())) return wall;
  return wall.IsOther() ? FindEmptyOpposite(SideWallFlanks(at), at.Own()) : NoPoint;
}

// On the edge, the point behind the wall stone that touches the centre, if it could be clamped.
Cell FindClampOnEdge(const Shape& centre) {
  const auto edge = centre.FirstMatch({D, R3, I, H}, [](const Shape& at) {
    return RunsAlongEdge(at) && at(1, 0).IsOther() && at(2, 0).IsEmpty();
  });
  if (!edge) return NoPoint;
  const Point clamp = (*edge)(2, 0);
  return IsUnclaimed(clamp) && clamp.LibertiesIfOwn() > 1 ? Cell{clamp} : NoPoint;
}

bool IsOpenCornerPoint(const Shape& point) {
  return point.AnyMatch({I, V, H, R2}, [](const Shape& at) {
    return at.X() == FirstLine && at.Y() == FirstLine && at.AreEmpty({{2, 0}, {0, 2}});
  });
}

// True when the wall is complete; when little is missing, that is marked.
bool JudgeSealedShape(const EyeSite& centre) {
  if (centre.Size() == 3 && IsOpenCornerPoint(centre)) return false;
  const auto markSealing = [&](Cell point) {
    centre.SetKeyPoint(point, key::Sealing(centre.Other()));
  };

  const Seal seal = InspectSeal(centre);
  if (seal.sealedLiberties == 0) return false;
  if (seal.sealedLiberties == 1) {
    for (const Shape at : centre.Copies(I, H, D, R3)) {
      if (!at(1, 0).IsOwn()) continue;
      markSealing(FindTipSealingPoint(at));
      markSealing(FindSideSealingPoint(at.FlipY()));
      markSealing(FindSideSealingPoint(at));
    }
    markSealing(seal.cuttingPoint);
    return false;
  }

  const bool isLoose = seal.sealedLiberties == 2 && seal.besideCentre != NoPoint;
  const Cell missing = isLoose ? seal.besideCentre : FindClampOnEdge(centre);
  markSealing(missing);
  return missing == NoPoint;
}

// --- The bulkier shapes, with a liberty less than they need: it depends on where those lie. ---

// No stone of the square has both its outer neighbours free.
bool IsSquareFourClosed(const Shape& stone) {
  const auto isOpenNeighbour = [](const Shape& next) {
    return next.IsOwn() && next(1, 0).IsEmpty() && AnyHolds(Beside(next, 0), Empty);
  };
  const auto isOpenDiagonal = [](const Shape& diagonal) {
    return diagonal.IsOwn() && BothHold(Outside(diagonal), Empty);
  };
  return !(AnyHolds(Beside(stone, 0), Empty) && AnyHolds(Beside(stone.Transposed(), 0), Empty)) &&
         NoneOf(NeighbourViews(stone), isOpenNeighbour) &&
         NoneOf(DiagonalViews(stone), isOpenDiagonal);
}

// No liberty lies between two arms. Beside a neighbouring stone, one is looked for only when that
// stone is to the left or right.
bool IsCrossFiveClosed(const Shape& stone) {
  return NoneOf(NeighbourViews(stone), [](const Shape& next) {
    const bool isLevel = next.IsCopy(I) || next.IsCopy(H);
    return (next.IsEmpty() && AnyHolds(Beside(next, 0), next.Own())) ||
           (isLevel && next.IsOwn() && AnyHolds(Beside(next, 0), Empty));
  });
}

// The vital stone has no liberty at its back.
bool IsBulkyFiveClosed(const Shape& vital) {
  return !vital.AnyMatch({I, D}, [](const Shape& at) {
    return at.AreOwn({{1, 0}, {-1, 0}}) && AnyHolds(Beside(at, 0), Empty);
  });
}

bool IsDeadFour(const EyeSite& stone) {
  if (IsSquareFourCorner(stone, IsChainStone)) {
    return stone.Liberties() > 3 || (stone.Liberties() == 3 && IsSquareFourClosed(stone));
  }
  const Cell centre = FindPyramidFourCentre(stone, IsChainStone);
  return centre != NoPoint && JudgeSealedShape(stone.MovedTo(centre));
}

bool IsDeadFive(const Shape& stone) {
  if (stone.Liberties() < 2) return false;
  if (FindCrossCentre(stone, IsChainStone) != NoPoint &&
      (stone.Liberties() > 2 || IsCrossFiveClosed(stone))) {
    return true;
  }
  const Cell vital = FindBulkyFivePoint(stone, IsChainStone);
  return vital != NoPoint && (stone.Liberties() > 2 || IsBulkyFiveClosed(stone.From(vital)));
}

}  // namespace

bool HasSquareOrPyramidFour(const GameState& state, Cell stone) {
  const Shape start(state, stone);
  return IsSquareFourCorner(start, IsChainStone) ||
         FindPyramidFourCentre(start, IsChainStone) != NoPoint;
}

bool HasCrossedOrBulkyFive(const GameState& state, Cell stone) {
  const Shape start(state, stone);
  return FindCrossCentre(start, IsChainStone) != NoPoint ||
         FindBulkyFivePoint(start, IsChainStone) != NoPoint;
}

bool HasRabbitySix(const GameState& state, Cell stone) {
  return FindRabbitySixCentre(Shape(state, stone), IsChainStone) != NoPoint;
}

bool IsDeadShapeBySize(GameState& state, Cell stone) {
  const EyeSite start(state, stone, state.Board[stone]);
  switch (start.Size()) {
    case 3:
      return JudgeSealedShape(start.MovedTo(FindMiddle(start, IsChainStone)));
    case 4:
      return IsDeadFour(start);
    case 5:
      return IsDeadFive(start);
    case 6:
      return !start.InAtari() && HasRabbitySix(state, stone);
    default:
      return false;
  }
}

}  // namespace marlowin::eyes
