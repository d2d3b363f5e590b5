#pragma once

#include <array>
#include <cstdint>

#include "rules/geometry.h"

namespace marlowin {

// The eight symmetries of the board, each with the image of the offset (dx, dy).
enum class Orientation : std::uint8_t {
  I,   // ( dx,  dy)  as written
  V,   // ( dx, -dy)  upside down
  H,   // (-dx,  dy)  left for right
  R2,  // (-dx, -dy)  half turn
  D,   // ( dy,  dx)  about the main diagonal
  R1,  // (-dy,  dx)  quarter turn clockwise
  R3,  // ( dy, -dx)  quarter turn anticlockwise
  A,   // (-dy, -dx)  about the other diagonal
};
using enum Orientation;

inline constexpr std::array AllOrientations = {I, V, H, R2, D, R1, R3, A};

// The steps that the offsets (1, 0) and (0, 1) stand for in one orientation.
struct Strides {
  int across;
  int down;

  constexpr int Step(int dx, int dy) const { return dx * across + dy * down; }
  constexpr bool operator==(const Strides&) const = default;
};

inline constexpr std::array<Strides, 8> OrientationStrides = {{
    {East, South},
    {East, North},
    {West, South},
    {West, North},
    {South, East},
    {South, West},
    {North, East},
    {North, West},
}};

constexpr Strides StridesOf(Orientation orientation) {
  return OrientationStrides[static_cast<int>(orientation)];
}

// The image of a cell when the whole board is turned about its centre.
constexpr Cell Transform(Cell cell, Orientation orientation) {
  return CentrePoint +
         StridesOf(orientation).Step(CellX(cell) - CentreLine, CellY(cell) - CentreLine);
}

// The cell's grid coordinate on an axis that grows in the direction of `step`.
constexpr int CoordinateAlong(int step, Cell cell) {
  const int coordinate = (step == East || step == West) ? CellX(cell) : CellY(cell);
  return step > 0 ? coordinate : GridSize - 1 - coordinate;
}

}  // namespace marlowin
