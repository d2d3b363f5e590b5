#include "engine/search/tactics/attack_shapes.h"

#include "engine/search/tactics/chain_view.h"

namespace marlowin::tactics {
namespace {

// Only towards the left may the point above the wedge carry a mark.
//     .
//   @ X O
//   . * .
//     .
Cell FindWedgeExtension(const Shape& side) {
  const bool upperIsOpen = side.IsCopy(H) ? side(1, -1).IsEmpty() : side(1, -1).IsFree();
  if (!side(1, 0).IsOther() || !side(2, 0).IsOwn(libs > 1) || !upperIsOpen ||
      !side(1, 1).IsFree()) {
    return NoPoint;
  }
  for (const Shape at : BothSides(side)) {
    if (at.AreEmpty({{0, 1}, {2, 1}, {1, 2}})) return at(1, 1);
  }
  return NoPoint;
}

}  // namespace

bool HasLinkableDiagonalFriend(const Point& stone) {
  return AnyOf(Quadrants(stone), [](const Shape& at) {
    return at(1, 1).IsOwn(libs > 2) && (at(1, 0).IsEmpty() || at(0, 1).IsEmpty());
  });
}

int ScoreDoubleTwoLibertyNeighbours(const Anchor& chain) {
  // Such a chain has to be dealt with before all else.
  constexpr int DoubleAtariUrgency = 50;
  const bool hasDoubleAtari = AnyOf(StonesOf(chain), [](const Point& stone) {
    return AnyOf(Quadrants(stone), [](const Shape& at) {
      return at(1, 0).IsOther(libs == 2) && at(0, 1).IsOther(libs == 2) && at(1, 1).IsEmpty();
    });
  });
  return hasDoubleAtari ? DoubleAtariUrgency : 0;
}

//   | . . .
//   | . X .
//   | O * O
//   | . O . .
bool IsCornerTwoTwoShapeLiberty(const Point& liberty) {
  return AnyOf(AllOrientations, [&](Orientation orientation) {
    const Shape at = Corner(liberty.State(), orientation, liberty.Own());
    return at(1, 2) == liberty && at(1, 1).IsOther(libs == 3) && at(3, 3).IsEmpty() &&
           at.AreOwn({{2, 2}, {0, 2}, {1, 3}}) && at(2, 2).Size() == 3;
  });
}

Cell FindWedgeDiagonal(const Anchor& chain) {
  for (const Anchor stone : StonesOf(chain)) {
    const Cell extension = stone.FirstFound({I, H, D, R3}, FindWedgeExtension);
    if (extension != NoPoint) return extension;
  }
  return NoPoint;
}

// The move is b if the defender could not safely answer it at c; else a.
//   -------
//   @ a b c     @ is the liberty
//   . X O
Cell FindEdgeHaneOrExtension(const Point& liberty) {
  for (const Shape at : AllViews(liberty)) {
    if (at.Y() == FirstLine && at(1, 0).IsFree() && at.AreEmpty({{2, 0}, {0, 1}}) &&
        at(1, 1).IsOther(libs > 2) && at(2, 1).IsOwn(libs > 1)) {
      return at(3, 0).IsEmpty() && at(3, 0).LibertiesIfOwn() < 3 ? at(2, 0) : at(1, 0);
    }
  }
  return NoPoint;
}

}  // namespace marlowin::tactics
