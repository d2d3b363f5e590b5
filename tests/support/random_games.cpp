/*
 * Supplies random games for tests of general properties, and the comparison such tests rely on.
 * ForEachRandomPosition plays moves from ChooseRandomMove; IsSamePosition names the first part in
 * which two states differ and draws both boards.
 */
#include "support/random_games.h"

#include "rules/moves.h"
#include "rules/random_move.h"
#include "support/diagram.h"

namespace marlowin::test {

void ForEachRandomPosition(int games, std::uint64_t seed,
                           const std::function<void(GameState&)>& visit) {
  constexpr int LongestGame = 150;
  Random random(seed);
  for (int game = 0; game < games; ++game) {
    GameState state;
    // A game ends with two passes in a row or at 150 moves; a stone in between sets the passes
    // back to 0.
    for (int passes = 0; passes < 2 && state.MoveCount < LongestGame;) {
      const Cell move = ChooseRandomMove(state, random);
      passes = move == Pass ? passes + 1 : 0;
      PlayMove(state, ColourToMove(state), move);
      state.EngineIsBlack = IsBlackToMove(state);

      // The visitor gets a copy, so its changes to the state cannot disturb the game.
      GameState copy = state;
      visit(copy);
      // This also sees failures recorded earlier in the same test, which then end the run after
      // its first position.
      if (testing::Test::HasFailure()) {
        ADD_FAILURE() << "in game " << game << " after move " << state.MoveCount << Draw(state);
        return;
      }
    }
  }
}

testing::AssertionResult IsSamePosition(const GameState& before, const GameState& after) {
  const auto differs = [&](const char* what) {
    return testing::AssertionFailure()
           << what << " changed:" << Draw(before) << "to" << Draw(after);
  };
  if (before.Board != after.Board) return differs("the board");
  if (before.Liberties != after.Liberties) return differs("the liberty counts");
  if (before.ChainMap != after.ChainMap) return differs("the chain numbers or marks");
  // Moves are numbered from 1, so the range ends at MoveCount + 1 to take in the last one.
  if (before.MoveCount != after.MoveCount ||
      !std::equal(&before.MoveList[0], &before.MoveList[before.MoveCount + 1],
                  &after.MoveList[0])) {
    return differs("the move list");
  }
  if (before.BlackPrisoners != after.BlackPrisoners ||
      before.WhitePrisoners != after.WhitePrisoners || before.CaptureLog != after.CaptureLog) {
    return differs("the captures");
  }
  if (before.TrialCount != after.TrialCount || before.RemovalStack != after.RemovalStack) {
    return differs("the trial stones");
  }
  return testing::AssertionSuccess();
}

}  // namespace marlowin::test
