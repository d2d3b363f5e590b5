#pragma once

#include "engine/reading/shape.h"
#include "rules/walks.h"

// The kinds of stones and points that the stages tell apart.

namespace marlowin::firsthit {

constexpr bool IsSoundMovers(const Point& stone) { return stone.IsMovers() && stone.IsSound(); }

constexpr bool IsSoundOpponents(const Point& stone) {
  return stone.IsOpponents() && stone.IsSound();
}

// Free to play, and nobody's territory.
constexpr bool IsOpen(const Point& point) { return point.IsFree() && !point.IsTerritory(); }

// An empty point of either side's territory.
constexpr bool IsInside(const Point& point) { return point.IsEmpty() && point.IsTerritory(); }

// The chain tactics have dealt with a chain in atari next to it.
constexpr bool TouchesHandledAtari(const Point& stone) {
  return AnyOf(stone.Neighbours(), [](const Point& next) { return next.Status() == AtariHandled; });
}

// On that line from any of the four edges. It spares most anchors the trial of the copies.
constexpr bool StandsOn(Cell cell, int line) {
  return EdgeDistX(cell) == EdgeDistance(line) || EdgeDistY(cell) == EdgeDistance(line);
}

constexpr bool IsTwoTwoPoint(Cell cell) { return EdgeDistX(cell) == 2 && EdgeDistY(cell) == 2; }

}  // namespace marlowin::firsthit
