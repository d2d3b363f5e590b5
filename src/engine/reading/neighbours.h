#pragma once

#include "rules/game_state.h"
#include "rules/walks.h"

// What stands next to a point. The finders answer `NoPoint` when they find nothing.

namespace marlowin {

constexpr Cell FindNeighbourOfColour(const Position& position, Colour colour, Cell point) {
  return FirstOf(Neighbours(point), [&](Cell cell) { return position.Board[cell] == colour; });
}

constexpr Cell FindEmptyNeighbour(const Position& position, Cell point) {
  return FindNeighbourOfColour(position, Empty, point);
}

constexpr int CountEmptyNeighbours(const Position& position, Cell point) {
  return CountOf(Neighbours(point), [&](Cell cell) { return IsEmpty(position, cell); });
}

constexpr bool HasNoNeighbourOfColour(const Position& position, Colour colour, Cell point) {
  return FindNeighbourOfColour(position, colour, point) == NoPoint;
}

// Of either colour.
constexpr bool HasNoNeighbourInAtari(const Position& position, Cell point) {
  return NoneOf(Neighbours(point), [&](Cell cell) { return position.Liberties[cell] == 1; });
}

constexpr bool HasNoNeighbourOfColourInAtari(const Position& position, Colour colour, Cell point) {
  return NoneOf(Neighbours(point), [&](Cell cell) {
    return position.Board[cell] == colour && position.Liberties[cell] == 1;
  });
}

// On the eight surrounding points.
constexpr bool HasNoStoneOfColourAround(const Position& position, Colour colour, Cell point) {
  return NoneOf(Surroundings(point), [&](Cell cell) { return position.Board[cell] == colour; });
}

constexpr bool HasStrongNeighbourOfColour(const GameState& state, Colour colour, Cell point) {
  return AnyOf(Neighbours(point), [&](Cell cell) {
    return state.Board[cell] == colour && IsSound(state.PointStatus[cell]);
  });
}

constexpr bool IsColourOrEdge(const Position& position, Colour colour, Cell cell) {
  return position.Board[cell] == colour || position.Board[cell] == OffBoard;
}

// Every neighbour is a stone of `colour`, or the edge.
constexpr bool IsSurroundedBy(const Position& position, Colour colour, Cell point) {
  return AllOf(Neighbours(point),
               [&](Cell cell) { return IsColourOrEdge(position, colour, cell); });
}

// A stone of `colour` on `point` would close an eye next to it, with no stone of its wall in atari.
constexpr bool HasEnclosedEmptyNeighbour(const Position& position, Colour colour, Cell point) {
  const auto isSoundWall = [&](Cell cell) {
    return IsColourOrEdge(position, colour, cell) && position.Liberties[cell] != 1;
  };
  return AnyOf(Neighbours(point), [&](Cell eye) {
    return IsEmpty(position, eye) && AllOf(OtherNeighbours(point, eye), isSoundWall);
  });
}

// `colour` holds enough of the point's diagonals to make an opposing eye there false.
constexpr bool IsPointOnOwnDiagonals(const Position& position, Colour colour, Cell point) {
  const auto isHeld = [&](Cell cell) { return position.Board[cell] == colour; };
  return CountOf(Diagonals(point), isHeld) >= (LineNumber(point) == 1 ? 1 : 2);
}

// The empty points within a stone's reach: next to it, then on the diagonals that it gets to
// through two empty points.
constexpr FixedList<Cell, 8> PointsInReach(const Position& position, Cell stone) {
  FixedList<Cell, 8> points;
  for (const Cell cell : Neighbours(stone)) {
    if (IsEmpty(position, cell)) points.push_back(cell);
  }
  if (points.size() < 2) return points;
  for (const Cell beside : {stone + West, stone + East}) {
    for (const int step : {North, South}) {
      if (AreEmpty(position, beside, stone + step, beside + step)) points.push_back(beside + step);
    }
  }
  return points;
}

// For two points on a diagonal: an empty point next to both, the one in `first`'s column first.
constexpr Cell FindCommonNeighbour(const Position& position, Cell first, Cell second) {
  const int dx = CellX(second) - CellX(first);
  const int dy = CellY(second) - CellY(first);
  if (dx * dx != 1 || dy * dy != 1) return NoPoint;
  return FirstOf(std::array{first + dy * South, first + dx * East},
                 [&](Cell cell) { return IsEmpty(position, cell); });
}

}  // namespace marlowin
