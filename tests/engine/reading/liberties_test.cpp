/*
 * Checks the liberty counts and searches against a simple count that grows a chain over the board.
 * On random positions this covers stones already standing and trial plays with and without
 * captures. A fixed diagram pins down the order in which liberties are found.
 */
#include "engine/reading/liberties.h"

#include <gtest/gtest.h>

#include <set>

#include "rules/moves.h"
#include "support/diagram.h"
#include "support/random_games.h"

namespace marlowin::test {
namespace {

// Grows the chain until it grows no more.
int CountNaively(const CellMap<Colour>& board, Cell stone) {
  std::set<Cell> chain = {stone};
  std::set<Cell> liberties;
  // Stops after a pass that adds no stone; that pass has visited the whole chain, so no liberty is
  // missed. Inserting while iterating is allowed because a std::set keeps its iterators valid.
  for (std::size_t size = 0; size != chain.size();) {
    size = chain.size();
    for (const Cell member : chain) {
      for (const Cell cell : Neighbours(member)) {
        if (board[cell] == board[stone]) chain.insert(cell);
        if (board[cell] == Empty) liberties.insert(cell);
      }
    }
  }
  return static_cast<int>(liberties.size());
}

TEST(Liberties, AgreeWithANaiveCount) {
  ForEachRandomPosition(4, 3, [](GameState& state) {
    const Colour mover = state.MoverColour();
    for (const Cell point : BoardPoints) {
      if (!IsEmpty(state, point)) {
        ASSERT_EQ(state.Liberties[point], CountNaively(state.Board, point));
        ASSERT_EQ(FindThreeLiberties(state, point).third != NoPoint, state.Liberties[point] >= 3);
        continue;
      }
      // The stone is only laid down here and nothing is taken off, unlike PlayMove below, which
      // also removes captured stones.
      CellMap<Colour> board = state.Board;
      board[point] = mover;
      ASSERT_EQ(CountLibertiesIfPlayed(state, mover, point), CountNaively(board, point));

      GameState played = state;
      PlayMove(played, mover, point);
      const int liberties = CountNaively(played.Board, point);
      ASSERT_EQ(CountLibertiesIfPlayedWithCaptures(state, mover, point), liberties);
      // A point is illegal exactly when the stone would have no liberty even after its captures.
      ASSERT_EQ(state.ChainMap[point] == IllegalPoint, liberties == 0);
    }
  });
}

// C9's own liberty b comes first, then a through the stone to the east, then c through the one to
// the west. With b and a excluded only c is left, so a search for two must fail.
TEST(Liberties, AreFoundDepthFirstFromTheGivenStone) {
  const Diagram diagram("c X X X a / . O b O");
  const auto [first, second, third] = FindThreeLiberties(diagram.state, At("C9"));
  EXPECT_EQ(std::tuple(first, second, third), std::tuple(diagram['b'], diagram['a'], diagram['c']));
  EXPECT_EQ(FindFirstLiberty(diagram.state, At("C9"), {first, second}), third);
  EXPECT_FALSE(FindTwoLiberties(diagram.state, At("C9"), {first, second}));
}

}  // namespace
}  // namespace marlowin::test
