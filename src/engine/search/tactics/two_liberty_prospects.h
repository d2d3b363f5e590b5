#pragma once

#include "engine/shapes/anchor.h"

// What a chain of two liberties can still do for itself. Its attack and its defence are judged by
// the same signs.

namespace marlowin::tactics {

// It is safe already: it can take a neighbour in atari, and gains many liberties by that.
bool CanEscapeByCounterCapture(const Anchor& chain);

// It has no counter-attack, and touches no opposing stone that is in trouble.
bool IsHelpless(const Anchor& chain);

// The attacker would be in atari on either liberty, but loses no more than a stone by trying.
bool IsMarkedLibertyPairPlayable(const Point& first, const Point& second);

// The attacker can play neither liberty yet. This is its move beside `open` after which the chain
// would be lost even by filling `closed`; else `NoPoint`.
Cell FindApproachMove(const Anchor& chain, const Point& closed, const Point& open);

// The analysis has marked the point as a way out for the defender's weak group.
constexpr bool IsConnectionPoint(const Point& point) {
  return point.KeyPoint() == key::SharedConnection ||
         point.KeyPoint() == key::Connection(point.Own());
}

// The first neighbour of `first`, or else of `second`, that passes; else `NoPoint`.
template <class Test>
constexpr Point FindNeighbourOfEither(const Point& first, const Point& second, Test test) {
  const Point found = FindNeighbour(first, test);
  return found != NoPoint ? found : FindNeighbour(second, test);
}

}  // namespace marlowin::tactics
