#pragma once

#include <array>

#include "engine/shapes/anchor.h"

// Trying the copies of a shape until one of them names a move.
//
// Many stages take an anchor of either colour: the same point, or one near it, then serves the
// "owner" of the anchor as a defence and its opponent as an attack.

namespace marlowin::firsthit {

// The point `move` of the first copy that fits.
template <class Fits>
constexpr Cell FirstFit(const Shape& anchor, CopyList copies, Offset move, Fits fits) {
  const auto at = anchor.FirstMatch(copies, fits);
  return at ? (*at)(move) : NoPoint;
}

// The same where the owner of the anchor plays one point, and its opponent another.
struct Moves {
  Offset owner;
  Offset opponent;
};

template <class Fits>
constexpr Cell FirstFitBySide(const Shape& anchor, CopyList copies, Moves moves, Fits fits) {
  return FirstFit(anchor, copies, anchor.IsMovers() ? moves.owner : moves.opponent, fits);
}

// The one-point jump from the origin to (2, 0), seen from each of its stones.
constexpr std::array<Shape, 2> BothEnds(const Shape& at) { return {at, at.From(2, 0).FlipX()}; }

// `FirstFit` around each stone of the anchor's chain, newest first.
template <class Fits>
constexpr Cell FirstFitOnChain(const Shape& anchor, CopyList copies, Offset move, Fits fits) {
  return FirstAnswer(StonesOfChain(anchor.State(), anchor.Chain()),
                     [&](Cell stone) { return FirstFit(anchor.From(stone), copies, move, fits); });
}

}  // namespace marlowin::firsthit
