#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "rules/fixed_list.h"

namespace marlowin {

// The board lies in the middle of a 21x21 grid, so that a shape may reach six cells past an edge
// without a bounds check. Cell 21x + y is in column x from the left and row y from the top.
using Cell = int;

inline constexpr int BoardSize = 9;
inline constexpr int PointCount = BoardSize * BoardSize;
inline constexpr int GridSize = 21;
inline constexpr int CellCount = GridSize * GridSize;

// Cell 0 is off the board. It stands for a pass, and for a finder that found nothing.
inline constexpr Cell NoPoint = 0;
inline constexpr Cell Pass = 0;

// The grid coordinates of the lines, counted from the left or upper edge and from the far one.
inline constexpr int FirstLine = 6;
inline constexpr int SecondLine = 7;
inline constexpr int ThirdLine = 8;
inline constexpr int FourthLine = 9;
inline constexpr int CentreLine = 10;
inline constexpr int FarFourthLine = 11;
inline constexpr int FarThirdLine = 12;
inline constexpr int FarSecondLine = 13;
inline constexpr int FarFirstLine = 14;

// Steps from one cell to the next.
inline constexpr int East = GridSize;
inline constexpr int West = -GridSize;
inline constexpr int South = 1;
inline constexpr int North = -1;

constexpr Cell CellAt(int x, int y) { return x * GridSize + y; }
constexpr int CellX(Cell cell) { return cell / GridSize; }
constexpr int CellY(Cell cell) { return cell % GridSize; }

inline constexpr Cell FirstPoint = CellAt(FirstLine, FirstLine);
inline constexpr Cell CentrePoint = CellAt(CentreLine, CentreLine);
inline constexpr Cell LastPoint = CellAt(FarFirstLine, FarFirstLine);

// The line counted from the nearer edge: 1 on the edge, 5 in the centre, 0 outside.
constexpr int EdgeDistance(int coordinate) {
  return std::max(0, std::min(coordinate - FirstLine, FarFirstLine - coordinate) + 1);
}

inline constexpr auto LineNumbers = [] {
  std::array<std::uint8_t, CellCount> lines{};
  for (Cell cell = 0; cell < CellCount; ++cell) {
    lines[cell] = std::min(EdgeDistance(CellX(cell)), EdgeDistance(CellY(cell)));
  }
  return lines;
}();

// All three are 0 off the board.
constexpr int LineNumber(Cell cell) { return LineNumbers[cell]; }
constexpr int EdgeDistX(Cell cell) { return LineNumber(cell) ? EdgeDistance(CellX(cell)) : 0; }
constexpr int EdgeDistY(Cell cell) { return LineNumber(cell) ? EdgeDistance(CellY(cell)) : 0; }

// Takes any number, also one outside the grid.
constexpr bool IsOnBoard(Cell cell) {
  return cell >= FirstPoint && cell <= LastPoint && LineNumber(cell) != 0;
}

// The 81 points, column by column from the left, each column from the top.
inline constexpr auto BoardPoints = [] {
  std::array<Cell, PointCount> points{};
  for (int i = 0; i < PointCount; ++i) {
    points[i] = CellAt(FirstLine + i / BoardSize, FirstLine + i % BoardSize);
  }
  return points;
}();

// The order of the four directions decides which chain is met first and which of two equal points
// is played, so every walk keeps it.
inline constexpr std::array Directions = {East, West, South, North};

constexpr std::array<Cell, 4> Neighbours(Cell cell) {
  return {cell + East, cell + West, cell + South, cell + North};
}

constexpr std::array<Cell, 4> Diagonals(Cell cell) {
  return {cell + West + North, cell + West + South, cell + East + North, cell + East + South};
}

// The four neighbours, then the four diagonals.
constexpr std::array<Cell, 8> Surroundings(Cell cell) {
  const auto [east, west, south, north] = Neighbours(cell);
  const auto [northWest, southWest, northEast, southEast] = Diagonals(cell);
  return {east, west, south, north, northWest, southWest, northEast, southEast};
}

// The two neighbours of `to` that lie across the step from `from`, upper or left one first.
//   . 0 .
//   f t 2     Flanks: 0, 1     OtherNeighbours: 0, 1, 2
//   . 1 .
constexpr std::array<Cell, 2> Flanks(Cell from, Cell to) {
  const int across = (to - from == South || to - from == North) ? East : South;
  return {to - across, to + across};
}

constexpr std::array<Cell, 3> OtherNeighbours(Cell from, Cell to) {
  const auto [first, second] = Flanks(from, to);
  return {first, second, to + (to - from)};
}

constexpr bool AreOrthogonalNeighbours(Cell a, Cell b) {
  return a - b == East || a - b == West || a - b == South || a - b == North;
}

template <class T>
using CellMap = std::array<T, CellCount>;

using CellList = FixedList<Cell, PointCount>;

// A set of cells, small enough to be made afresh for every flood.
class CellSet {
 public:
  constexpr bool Contains(Cell cell) const { return (words_[Word(cell)] & Bit(cell)) != 0; }

  // True when the cell is new to the set.
  constexpr bool Insert(Cell cell) {
    const bool isNew = !Contains(cell);
    words_[Word(cell)] |= Bit(cell);
    return isNew;
  }

 private:
  static constexpr unsigned Word(unsigned cell) { return cell / 64; }
  static constexpr std::uint64_t Bit(unsigned cell) { return std::uint64_t{1} << (cell % 64); }

  std::array<std::uint64_t, (CellCount + 63) / 64> words_{};
};

}  // namespace marlowin
