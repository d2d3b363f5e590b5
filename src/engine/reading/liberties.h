#pragma once

#include <initializer_list>

#include "rules/game_state.h"

// Counting and finding liberties. These look at the board as it stands, with any trial stones and
// fillers on it.

namespace marlowin {

// A condition on a chain's liberties, written `libs == 2`, `libs > 1` or `libs < 3`.
struct LibertyRange {
  int fewest = 0;
  int most = PointCount;

  constexpr LibertyRange operator==(int count) const { return {count, count}; }
  constexpr LibertyRange operator>(int count) const { return {count + 1, most}; }
  constexpr LibertyRange operator<(int count) const { return {fewest, count - 1}; }
  constexpr bool Contains(int count) const { return count >= fewest && count <= most; }
};
inline constexpr LibertyRange libs;

// The liberties that a stone on `point` would have, with the chains that it joins. What it would
// capture stays on the board. 0 when the point is not empty.
int CountLibertiesIfPlayed(const Position& position, Colour colour, Cell point);

// The same, with the adjacent opposing chains in atari taken off first.
int CountLibertiesIfPlayedWithCaptures(const Position& position, Colour colour, Cell point);

// The same for an empty point, with the stones in `captured` taken off. It may stop at `enough`.
int CountLibertiesAfterTaking(const Position& position, Colour colour, Cell point,
                              const CellSet& captured, int enough);

// A chain's liberties in the order in which a depth-first walk from one of its stones meets them.
// Those that are missing are `NoPoint`, and the result is then false.
struct TwoLiberties {
  Cell first;
  Cell second;

  explicit operator bool() const { return second != NoPoint; }
};

struct ThreeLiberties {
  Cell first;
  Cell second;
  Cell third;
};

// Points that the search passes over, as if they were filled.
using FilledPoints = std::initializer_list<Cell>;

// All three find nothing where there is no stone.
Cell FindFirstLiberty(const Position& position, Cell stone, FilledPoints filled = {});
TwoLiberties FindTwoLiberties(const Position& position, Cell stone, FilledPoints filled = {});
ThreeLiberties FindThreeLiberties(const Position& position, Cell stone, FilledPoints filled = {});

// The liberty of a two-liberty chain that is not `liberty`, from the chain tables.
constexpr Cell OtherLiberty(const ChainTactics& tactics, ChainId chain, Cell liberty) {
  return tactics.TwoLibA[chain] == liberty ? tactics.TwoLibB[chain] : tactics.TwoLibA[chain];
}

// With the empty points `first` and `second` filled, the chain through `stone` still has a
// liberty, and a stone of `colour` there would not be in atari.
bool IsTwoPointSafeExtension(const Position& position, Colour colour, Cell stone, Cell first,
                             Cell second);

}  // namespace marlowin
