#pragma once

#include "engine/reading/nearby.h"
#include "engine/reading/shape.h"
#include "rules/walks.h"

// The compact shapes that make only one eye. They are the same whether they are made of empty
// points or of stones to be captured, so each test is told which points `belong`, and starts from
// any one of them. The finders answer the vital point *, or `NoPoint`.
//
//   square    pyramid    cross    bulky five    rabbity six
//    e e       e * e       e        e e            e e
//    e e         e       e * e      e * e          e * e
//                          e                         e

namespace marlowin::eyes {

namespace detail {

// The first of `start` and the points `around` it that belongs and `fits`.
template <class Cells, class Belongs, class Fits>
constexpr Cell FindNear(const Point& start, const Cells& around, Belongs belongs, Fits fits) {
  if (fits(start)) return start;
  return FirstOf(around,
                 [&](Cell cell) { return belongs(start.At(cell)) && fits(start.At(cell)); });
}

}  // namespace detail

// In a shape of three points, or a pyramid: the point that touches all the others.
template <class Belongs>
constexpr Cell FindMiddle(const Point& start, Belongs belongs) {
  const Cell middle = FindNeighbour(start, [&](const Point& next) {
    return belongs(next) &&
           AnyOf(OtherNeighbours(start, next), [&](Cell cell) { return belongs(start.At(cell)); });
  });
  return middle != NoPoint ? middle : Cell{start};
}

template <class Belongs>
constexpr bool IsSquareFourCorner(const Point& point, Belongs belongs) {
  return Shape(point).AnyMatch({I, V, H, R2}, [&](const Shape& at) {
    return belongs(at(1, 0)) && belongs(at(0, 1)) && belongs(at(1, 1));
  });
}

template <class Belongs>
constexpr Cell FindPyramidFourCentre(const Point& start, Belongs belongs) {
  const Cell middle = FindMiddle(start, belongs);
  return CountOf(start.At(middle).Neighbours(), belongs) >= 3 ? middle : NoPoint;
}

template <class Belongs>
constexpr Cell FindCrossCentre(const Point& start, Belongs belongs) {
  return detail::FindNear(start, Neighbours(start), belongs,
                          [&](const Point& point) { return AllOf(point.Neighbours(), belongs); });
}

template <class Belongs>
constexpr Cell FindBulkyFivePoint(const Point& start, Belongs belongs) {
  return detail::FindNear(start, Surroundings(start), belongs, [&](const Point& point) {
    return CountOf(point.Neighbours(), belongs) >= 3 && IsSquareFourCorner(point, belongs);
  });
}

template <class Belongs>
constexpr Cell FindRabbitySixCentre(const Point& start, Belongs belongs) {
  return detail::FindNear(start, Surroundings(start), belongs, [&](const Point& point) {
    return AllOf(point.Neighbours(), belongs) && AnyOf(point.Diagonals(), belongs);
  });
}

}  // namespace marlowin::eyes
