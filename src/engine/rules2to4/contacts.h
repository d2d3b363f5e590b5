#pragma once

#include "engine/shapes/anchor.h"

// Small questions about a chain and the stones that touch it, which many rules ask.

namespace marlowin::rules2to4 {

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

}  // namespace marlowin::rules2to4
