#pragma once

#include <array>

#include "engine/reading/shape.h"
#include "rules/walks.h"

// Looking round a point or a chain, with the eyes of the side that the point is seen by.

namespace marlowin {

// --- Views ---

// The four neighbours in their usual order, each as (1, 0).
constexpr std::array<Shape, 4> Sides(const Point& point) {
  return Shape(point).Copies(I, H, D, R3);
}

// The four diagonal points, each as (1, 1).
constexpr std::array<Shape, 4> Quadrants(const Point& point) {
  return Shape(point).Copies(I, V, H, R2);
}

// Each of the sides, followed by its mirror image.
constexpr std::array<Shape, 8> AllViews(const Point& point) {
  return Shape(point).Copies(I, V, H, R2, D, R1, R3, A);
}

// The shape as written, and mirrored about the line through the origin and (1, 0).
constexpr std::array<Shape, 2> BothSides(const Shape& at) { return {at, at.FlipY()}; }

// --- The first point that passes a test. All answer `NoPoint` when none does. ---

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

// Next to the chain through `stone`, newest stone first.
template <class Test>
constexpr Point FindNextToChain(const Point& stone, Test test) {
  return stone.At(
      FirstAnswer(StonesOfChain(stone.State(), stone.Chain()),
                  [&](Cell member) -> Cell { return FindNeighbour(stone.At(member), test); }));
}

// --- Whether any point passes ---

template <class Test>
constexpr bool ChainTouches(const Point& stone, Test test) {
  return FindNextToChain(stone, test) != NoPoint;
}

// A clear one-point jump or knight's move away.
template <class Test>
constexpr bool AnyWithinJump(const Point& stone, Test test) {
  return AnyOf(Sides(stone),
               [&](const Shape& at) { return FindTwoStepsAhead(at, test) != NoPoint; });
}

}  // namespace marlowin
