/*
 * Counts and lists the liberties of chains by walking the board itself. The counting functions
 * share a breadth-first flood from a stone not yet played, and differ in what they accept as a
 * liberty. The finding functions share a depth-first walk that stops as soon as it has the number
 * wanted. Nothing here changes the position, so a result goes stale once a stone is put on or
 * taken off.
 */
#include "engine/reading/liberties.h"

#include "rules/walks.h"

namespace marlowin {
namespace {

// The liberties of a stone on `point` and of the chains that it joins.
template <class IsLiberty>
int CountJoinedLiberties(const Position& position, Colour colour, Cell point, int enough,
                         IsLiberty isLiberty) {
  CellList stones;
  // Stones and liberties share one set, so a liberty that touches two stones of the chain counts
  // once.
  CellSet seen;
  int count = 0;
  stones.push_back(point);
  // `point` is still empty on the board, so without this a joined stone next to it would count it
  // as a liberty.
  seen.Insert(point);
  // The list doubles as the queue. `enough` is tested between stones, so the count can end above
  // it: with `enough` 2 and one liberty so far, a stone that adds two gives 3.
  for (int next = 0; next < stones.size() && count < enough; ++next) {
    for (const Cell cell : Neighbours(stones[next])) {
      if (isLiberty(cell)) {
        count += seen.Insert(cell) ? 1 : 0;
      } else if (position.Board[cell] == colour && seen.Insert(cell)) {
        stones.push_back(cell);
      }
    }
  }
  return count;
}

// Walks a chain depth first until it has met `Wanted` liberties.
template <int Wanted>
class LibertySearch {
 public:
  LibertySearch(const Position& position, Cell stone, FilledPoints filled) : position_(position) {
    for (const Cell point : filled) seen_.Insert(point);
    // From an empty point the walk would take the empty region round it for a chain.
    if (IsStone(position.Board[stone])) Visit(stone);
  }

  Cell operator[](int index) const { return found_[index]; }

 private:
  // Records the empty points beside `stone` before going deeper. True means that `found_` is full,
  // and it unwinds the whole recursion, so `count_` cannot run past the array.
  bool Visit(Cell stone) {
    seen_.Insert(stone);
    for (const Cell cell : Neighbours(stone)) {
      if (!IsEmpty(position_, cell) || !seen_.Insert(cell)) continue;
      found_[count_++] = cell;
      if (count_ == Wanted) return true;
    }
    return AnyOf(Neighbours(stone), [&](Cell cell) {
      return position_.Board[cell] == position_.Board[stone] && !seen_.Contains(cell) &&
             Visit(cell);
    });
  }

  const Position& position_;
  CellSet seen_;
  std::array<Cell, Wanted> found_{};
  int count_ = 0;
};

}  // namespace

int CountLibertiesIfPlayed(const Position& position, Colour colour, Cell point) {
  if (!IsEmpty(position, point)) return 0;
  return CountJoinedLiberties(position, colour, point, PointCount,
                              [&](Cell cell) { return IsEmpty(position, cell); });
}

int CountLibertiesIfPlayedWithCaptures(const Position& position, Colour colour, Cell point) {
  if (!IsEmpty(position, point)) return 0;

  // `point` is empty and touches these chains, so a chain with one liberty has it there and falls
  // to this play. A chain met from two sides is inserted twice without harm.
  CellSet captured;
  for (const Cell cell : Neighbours(point)) {
    if (position.Board[cell] != Other(colour) || position.Liberties[cell] != 1) continue;
    for (const Cell stone : ConnectedStones(position, cell)) captured.Insert(stone);
  }
  return CountLibertiesAfterTaking(position, colour, point, captured, PointCount);
}

int CountLibertiesAfterTaking(const Position& position, Colour colour, Cell point,
                              const CellSet& captured, int enough) {
  return CountJoinedLiberties(position, colour, point, enough, [&](Cell cell) {
    return IsEmpty(position, cell) || captured.Contains(cell);
  });
}

Cell FindFirstLiberty(const Position& position, Cell stone, FilledPoints filled) {
  return LibertySearch<1>(position, stone, filled)[0];
}

TwoLiberties FindTwoLiberties(const Position& position, Cell stone, FilledPoints filled) {
  const LibertySearch<2> found(position, stone, filled);
  return {found[0], found[1]};
}

ThreeLiberties FindThreeLiberties(const Position& position, Cell stone, FilledPoints filled) {
  const LibertySearch<3> found(position, stone, filled);
  return {found[0], found[1], found[2]};
}

bool IsTwoPointSafeExtension(const Position& position, Colour colour, Cell stone, Cell first,
                             Cell second) {
  if (!AreEmpty(position, first, second)) return false;
  // If no liberty is left this is `NoPoint`; the count must then be 0, which relies on `NoPoint`
  // not being an empty point.
  const Cell liberty = FindFirstLiberty(position, stone, {first, second});
  return CountLibertiesIfPlayed(position, colour, liberty) > 1;
}

}  // namespace marlowin
