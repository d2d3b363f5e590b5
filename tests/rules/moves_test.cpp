/*
 * Checks the rules of play: captures, ko, suicide, taking moves back and the capacity of the move
 * record. Positions come from diagrams, from named moves or from random games, and the tests read
 * the resulting state directly, including the capture log, which gains one entry for each stone
 * taken.
 */
#include "rules/moves.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/random_move.h"
#include "support/diagram.h"
#include "support/random_games.h"

namespace marlowin::test {
namespace {

TEST(Moves, CaptureAndKo) {
  const struct {
    const char* name;
    const char* diagram;  // Black plays *.
    const char* taken;
    int prisoners;
    bool isKo;
  } cases[] = {
      {"a ko", ". X O / X O * O / . X O", "B8", 1, true},
      {"a ko in the corner", "O * O / X O", "A9", 1, true},
      {"the capturer has another liberty", ". X O / X O * . / . X O", "B8", 1, false},
      {"the capturer joins a chain", ". X O O / X O * X O / . X O O", "B8", 1, false},
      {"two lone stones", ". X O X / X O * O / . X O", "B8", 2, false},
      {"a chain of two", "O O * O / X X O", "A9", 2, false},
  };
  for (const auto& [name, text, taken, prisoners, isKo] : cases) {
    for (const Orientation orientation : AllOrientations) {
      SCOPED_TRACE(name);
      Diagram diagram(text, Black, orientation);
      GameState& state = diagram.state;
      PlayMove(state, Black, diagram['*']);

      EXPECT_EQ(state.Board[diagram[taken]], Empty);
      EXPECT_EQ(state.BlackPrisoners, prisoners);
      EXPECT_EQ(state.CaptureLog.size(), prisoners);
      // A ko needs a single stone taken by a lone stone whose only liberty is then the point it
      // took; the rows marked false break one of these conditions.
      EXPECT_EQ(FindKoPoint(state), isKo ? diagram[taken] : NoPoint);
    }
  }
}

TEST(Moves, KoIsDecidedByTheBoardNotByStaleLibertyCounts) {
  Diagram diagram(". X O / X O * O / . X O");
  // D8 really has three liberties: D9, E8 and D7. Despite the wrong count, the retake at B8 must
  // still be banned.
  diagram.state.Liberties[diagram["D8"]] = 1;
  PlayMove(diagram.state, Black, diagram['*']);
  EXPECT_FALSE(IsLegalPoint(diagram.state, diagram["B8"]));
}

TEST(Moves, KoBanLastsOneMove) {
  GameState state;
  PlayMoves(state, "B9 C9 A8 B8 B7 C7 J1 D8 C8");
  EXPECT_FALSE(IsLegalPoint(state, At("B8")));
  // Two passes, so that it is White's turn again when B8 is tried.
  PlayMoves(state, "pass pass");
  EXPECT_TRUE(IsLegalPoint(state, At("B8")));
}

TEST(Moves, Suicide) {
  const struct {
    const char* name;
    const char* diagram;  // May White play *?
    bool isLegal;
  } cases[] = {
      {"into an eye", "* X / X X", false},
      {"on its own chain's last liberty", "O * X / X X", false},
      {"joining a chain that breathes", "* O / X X", true},
      {"capturing", "* X O / X X O / O O", true},
  };
  for (const auto& [name, text, isLegal] : cases) {
    const Diagram diagram(text, White);
    EXPECT_EQ(IsLegalPoint(diagram.state, diagram['*']), isLegal) << name;
  }
}

TEST(Moves, EveryTakeBackRestoresBoardKoAndPrisoners) {
  Random random(1);
  for (int game = 0; game < 30; ++game) {
    // Starts with the empty position, so that history[n] is the state after n moves.
    std::vector<GameState> history(1);
    GameState state;
    while (state.MoveCount < 160) {
      PlayMove(state, ColourToMove(state),
               random.Below(20) == 0 ? Pass : ChooseRandomMove(state, random));
      history.push_back(state);
    }
    while (state.MoveCount > 0) {
      UndoLastMove(state);
      ASSERT_TRUE(IsSamePosition(history[state.MoveCount], state));
    }
  }
}

TEST(Moves, TheRecordHoldsAKoFoughtToTheLastMove) {
  GameState state;
  PlayMoves(state, "B9 C9 A8 B8 B7 C7 J1 D8");
  while (state.MoveCount + 6 <= MaxMoves) PlayMoves(state, "C8 pass pass B8 pass pass");
  // Eight opening moves are followed by rounds of six, in which Black takes B8 and White then
  // takes C8. The 165 rounds that fit give each side 165 prisoners, and the log 330 entries.
  EXPECT_EQ(state.BlackPrisoners, 165);
  EXPECT_EQ(state.CaptureLog.size(), 330);
}

}  // namespace
}  // namespace marlowin::test
