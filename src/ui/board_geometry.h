#pragma once

#include <QPoint>
#include <QRect>

#include "rules/geometry.h"

// Where the points lie in the board picture.

namespace marlowin::ui {

inline constexpr int PointPitch = 41;
inline constexpr QPoint UpperLeftPixel(26, 25);

constexpr int CellToPixelX(Cell cell) {
  return UpperLeftPixel.x() + (CellX(cell) - FirstLine) * PointPitch;
}
constexpr int CellToPixelY(Cell cell) {
  return UpperLeftPixel.y() + (CellY(cell) - FirstLine) * PointPitch;
}
constexpr QPoint CellToPixel(Cell cell) { return {CellToPixelX(cell), CellToPixelY(cell)}; }

// The square that a stone on the point fills.
constexpr QRect SquareOf(Cell cell) {
  return {CellToPixel(cell) - QPoint(PointPitch / 2, PointPitch / 2),
          QSize(PointPitch, PointPitch)};
}

// The line that a mouse coordinate selects, counted in pixels from the first line. In the margin,
// and on the one pixel between two lines' bands, the selection stays where it was.
constexpr int LineUnderMouse(int offset, int selected) {
  const int fromEdge = offset + PointPitch / 2;
  if (fromEdge < 0 || fromEdge >= BoardSize * PointPitch || fromEdge % PointPitch == 0) {
    return selected;
  }
  return FirstLine + fromEdge / PointPitch;
}

constexpr Cell CellUnderMouse(QPoint mouse, Cell selected) {
  const QPoint offset = mouse - UpperLeftPixel;
  return CellAt(LineUnderMouse(offset.x(), CellX(selected)),
                LineUnderMouse(offset.y(), CellY(selected)));
}

}  // namespace marlowin::ui
