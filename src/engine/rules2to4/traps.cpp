/*
 * Tests whether a chain can be netted or walled in, and sets up the data for reading a ladder
 * against it. Both shape tests try a pattern in eight orientations. The edge net test then passes
 * its three shut points to the escape test, which the wall test does not need.
 */
#include "engine/rules2to4/traps.h"

#include "engine/reading/chain_relations.h"
#include "rules/walks.h"

namespace marlowin::rules2to4 {

bool IsNetEscapeBlocked(const Point& stone, Cell first, Cell second, Cell third) {
  const GameState& state = stone.State();
  if (!AreEmpty(state, first, second, third)) return false;
  if (!HasNoWeakNeighbourChain(state, stone.Other(), stone, 3)) return false;

  // Only the first liberty outside the three is examined. A defending stone there with five
  // liberties still counts as held, one with six does not.
  const Point escape = stone.At(FindFirstLiberty(state, stone, {first, second, third}));
  if (!escape.IsFree() || escape.LibertiesIfOwn() > 5) return false;

  const auto isKoToTake = [](const Point& next) { return next.IsKoStoneInAtari(); };
  return escape.LibertiesIfOther() > 1 || AnyOf(escape.Neighbours(), isKoToTake);
}

//   @ * .
//     . .
//     O O     of the same chain
bool IsEdgeNetShape(const Point& stone, Cell block) {
  return Shape(stone).AnyMatch({I, V, H, R2, D, R1, R3, A}, [&](const Shape& at) {
    // The block point is missing from this list of empty points because IsNetEscapeBlocked checks
    // it.
    return at(1, 0) == block && at.AreEmpty({{2, 0}, {1, 1}, {2, 1}}) &&
           at(1, 2).SharesChainWith(stone) && at(2, 2).SharesChainWith(stone) &&
           IsNetEscapeBlocked(stone, block, at(1, 1), at(2, 1)) && at(2, 0).LibertiesIfOwn() == 3;
  });
}

//   | . a O     Bending at a gains little, or the wall is bent there already.
//   | . . O
//   | . . O
//   | . . @
bool IsThirdLineWallShape(const Point& stone) {
  return Shape(stone).AnyMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.X() == ThirdLine &&
           at.AreEmpty({{-1, 0}, {-2, 0}, {-1, -1}, {-2, -1}, {-1, -2}, {-2, -2}}) &&
           at.AreOwn({{0, -1}, {0, -2}, {0, -3}}) &&
           (at(-2, -3).IsEmpty() || at.AreOwn({{-1, -3}, {-2, -3}})) &&
           at(-1, -3).LibertiesIfOwn() < 6;
  });
}

// The counts are taken before any trial stone is placed. Each must stay paired with its own point
// when the order is swapped.
LadderStart WeighAtarisOnBoard(const Point& stone, TwoLiberties liberties) {
  // The ladder reader starts from its second point.
  return {.defender = stone.Own(),
          .target = stone,
          .first = liberties.second,
          .second = liberties.first,
          .attackerOnFirst = stone.At(liberties.second).LibertiesIfOther(),
          .attackerOnSecond = stone.At(liberties.first).LibertiesIfOther()};
}

}  // namespace marlowin::rules2to4
