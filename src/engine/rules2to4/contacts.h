#pragma once

#include "engine/shapes/anchor.h"

// Small questions about a chain and the stones that touch it, which many rules ask.

namespace marlowin::rules2to4 {

// Whether a point next to the chain through `stone` passes the test.
template <class Test>
constexpr bool ChainTouches(const Point& stone, Test test) {
  return AnyNeighbourOf(StonesOfChain(stone.State(), stone.Chain()),
                        [&](Cell cell) { return test(stone.At(cell)); });
}

// In atari, and taking it walks into no snap-back.
constexpr bool IsCapturable(const Point& stone) {
  return stone.InAtari() && stone.CaptureBackLink() == 0;
}

// Nor does it start a ko.
constexpr bool IsCapturableOutright(const Point& stone) {
  return IsCapturable(stone) && !stone.IsKoStone();
}

constexpr bool HasNothingToCapture(const Point& stone) { return stone.AtariNeighbour() == NoPoint; }

constexpr bool HasOnlyKoToCapture(const Point& stone) {
  return HasNothingToCapture(stone) || stone.AtariNeighbour().IsKoStone();
}

// An attack on the anchor at the free `point` would not be a self-atari. Where the attacker is to
// move, the point's being free has said so already.
inline bool IsRealThreat(const Anchor& anchor, const Point& point) {
  return anchor.IsOpponents() || point.LibertiesIfOther() > 1;
}

}  // namespace marlowin::rules2to4
