#pragma once

#include "engine/reading/shape.h"
#include "rules/walks.h"

// Looking round a stone for a point that passes a test. All answer `NoPoint` when none does.

namespace marlowin::laterules {

template <class Cells, class Test>
constexpr Point FindAmong(const Point& origin, const Cells& cells, Test test) {
  return origin.At(FirstOf(cells, [&](Cell cell) { return test(origin.At(cell)); }));
}

template <class Test>
constexpr Point FindNeighbour(const Point& origin, Test test) {
  return FindAmong(origin, Neighbours(origin), test);
}

template <class Test>
constexpr Point FindDiagonal(const Point& origin, Test test) {
  return FindAmong(origin, Diagonals(origin), test);
}

// The neighbours first, then the diagonals.
template <class Test>
constexpr Point FindAround(const Point& origin, Test test) {
  return FindAmong(origin, Surroundings(origin), test);
}

// A one-point jump over an empty point.
template <class Test>
constexpr Point FindJump(const Shape& origin, Test test) {
  return origin.At(origin.FirstFound({I, H, D, R3}, [&](const Shape& at) {
    return at(1, 0).IsEmpty() && test(at(2, 0)) ? at(2, 0) : NoPoint;
  }));
}

// In the direction of (1, 0): the jump, then the two knight's moves, each over empty points.
template <class Test>
constexpr Cell FindTwoStepsAhead(const Shape& at, Test test) {
  if (!at(1, 0).IsEmpty()) return NoPoint;
  for (const int side : {0, -1, 1}) {
    if (at(1, side).IsEmpty() && test(at(2, side))) return at(2, side);
  }
  return NoPoint;
}

// Tests for the finders above.
constexpr auto HasKey(int code) {
  return [code](const Point& point) { return point.KeyPoint() == code; };
}

constexpr auto IsFreeKey(int code) {
  return [code](const Point& point) { return point.KeyPoint() == code && point.IsFree(); };
}

}  // namespace marlowin::laterules
