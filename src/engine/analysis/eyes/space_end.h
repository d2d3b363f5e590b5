#pragma once

#include "engine/analysis/eyes/eye_site.h"

namespace marlowin::eyes {

// The last point of a narrow eye space, looking outward. Its two corners decide whether the
// opponent can make it false, as the diagonals do for a single eye.
//   O O c
//   e @ O
//   O O c
class SpaceEnd : public Shape {
 public:
  SpaceEnd() = default;
  constexpr explicit SpaceEnd(const Shape& view) : Shape(view) {}

  constexpr Point Wall() const { return (*this)(1, 0); }
  constexpr PointPair Corners() const { return Beside(*this, 1); }
  constexpr PointPair OutsideCorner(Cell corner) const {
    const int side = corner == (*this)(1, 1) ? 1 : -1;
    return {(*this)(2, side), (*this)(1, 2 * side)};
  }

  // The opponent has both corners, or the only one that the edge leaves.
  constexpr bool IsClosed() const {
    return AnyOf(Corners(), IsLiveOther) && AllOf(Corners(), IsCornerLost);
  }

  // The empty corner that would close the end; `NoPoint` unless just one is missing.
  constexpr Cell LastOpenCorner() const {
    return AnyOf(Corners(), IsCornerLost) ? FirstEmpty(Corners()) : NoPoint;
  }

  // A corner is all but enclosed by own stones, of which one is in atari.
  bool HasCornerInKo() const {
    const Cell corner = FirstOf(Corners(), [&](const Point& point) {
      return point.IsEmpty() &&
             AnyOf(OutsideCorner(point), [](const Point& outer) { return outer.IsOwn(libs == 1); });
    });
    return corner != NoPoint && analysis::IsLoneAtariNeighbour(State(), Own(), corner);
  }

 private:
  static constexpr bool IsCornerLost(const Point& corner) {
    return corner.IsOffBoard() || IsLiveOther(corner);
  }
};

}  // namespace marlowin::eyes
