/*
 * Asks the capture readers yes-or-no questions about small diagrams, in every orientation, and
 * checks each time that the position comes back unchanged. The readers work on the state they are
 * given, so answers and restoration are tested together. Further tests cover the limit on trial
 * stones, trial stones on an occupied point, and readers run on random positions for their side
 * effects alone.
 */
#include "engine/reading/capture.h"

#include <gtest/gtest.h>

#include "engine/reading/chain_tables.h"
#include "engine/reading/sequences.h"
#include "engine/reading/trial.h"
#include "support/diagram.h"
#include "support/random_games.h"

namespace marlowin::test {
namespace {

struct Case {
  const char* name;
  const char* diagram;
  bool answer;
};

template <class Question>
void Check(std::initializer_list<Case> cases, Question question) {
  for (const auto& [name, text, answer] : cases) {
    for (const Orientation orientation : AllOrientations) {
      Diagram diagram(text, White, orientation);
      // The question works on the diagram itself, so this copy serves both as the reference and as
      // the picture to print on failure.
      const GameState before = diagram.state;
      EXPECT_EQ(question(diagram), answer) << name << Draw(before);
      EXPECT_TRUE(IsSamePosition(before, diagram.state)) << name;
    }
  }
}

// The question is whether the stone is lost once it stands. On ". *" it has the liberties A9, C9
// and B8 and is not; in the ko case it captures B8 but has only that point to breathe, so it still
// counts as lost.
TEST(Capture, WhiteStoneOnTheStarIsLost) {
  Check(
      {
          {"three liberties", ". *", false},
          {"in atari", "* X", true},
          {"a ladder", ". / . / . . . X X / . . X * / . . . . .", true},
          {"a broken ladder", ". / . / . . . X X / . . X * / . / . / . / . O . . . . . O", false},
          {"a ladder along the edge", ". . . * . / . . . X X", true},
          {"a net where the ladders fail", R"(
              . . . . . . . . .
              . . . . . . . . .
              . . . X X . . . .
              . . X * . . . . .
              . . X . . . . . .
              . . . . . . . . .
              . . O . . . O . .
              . . . . . . . . .)",
           true},
          {"it captures, and so breathes", ". . O / . O X * X / . . O", false},
          {"it takes a ko", ". O X / O X * X / . O X", true},
      },
      [](Diagram& d) { return IsCapturedAfterPlay(d.state, White, d['*']); });
}

TEST(Capture, WhiteEscapesFromAtariAtTheStar) {
  Check(
      {
          {"into the open", ". / . / . . . X / . . X O X / . . . *", true},
          {"not from a ladder", ". / . / . . . X / . . X O X / . . X *", false},
          {"to a ladder breaker", ". / . / . . . X / . . X O X / . . X * / . / . . . . . . O",
           true},
          {"not down to the edge", ". . * / . X O X / . . X", false},
          {"by taking a stone of the ladder", ". / . / . . . X O / . . X O X O / . . X *", true},
      },
      [](Diagram& d) { return CanChainEscapeAt(d.state, White, d['*']); });
}

TEST(Capture, BlackOnTheStarCatchesWhiteD6) {
  Check(
      {
          {"by a net", ". / . / . . . X X / . . X O / . . X . *", true},
          {"not from afar", ". / . / . . . X / . . X O / . / . / . / . / . . . . . . . . *", false},
      },
      [](Diagram& d) {
        // D6 is looked up through the diagram, so that it turns with the orientation as the star
        // does.
        return IsChainCapturedAfterOpponentStone(d.state, White, d['*'], d["D6"]);
      });
}

TEST(Capture, AReaderWithoutRoomAnswersNotCaptured) {
  Diagram ladder(". / . / . . . X X / . . X *", White);
  GameState& state = ladder.state;
  ASSERT_TRUE(IsCapturedAfterPlay(state, White, ladder['*']));

  for (const int used : {MaxTrialStones - 4, MaxTrialStones}) {
    // TrialCount is raised by hand, so passes fill the part of the move list beyond the game. With
    // four places left, or none, the ladder that was read as captured above must be answered with
    // false.
    std::fill(state.MoveList.begin() + state.MoveCount + 1, state.MoveList.end(), Pass);
    state.TrialCount = used;
    EXPECT_FALSE(IsCapturedAfterPlay(state, White, ladder['*']));
  }
}

TEST(Capture, ATrialStoneMayLandOnAnother) {
  Diagram diagram("X");
  const GameState before = diagram.state;
  {
    // A9 already holds Black's stone. The inner scope ends both trials before the comparison, the
    // second one first, so that each puts back what it found.
    const TrialMove first(diagram.state, White, At("A9"));
    const TrialMove second(diagram.state, Black, At("A9"));
  }
  EXPECT_TRUE(IsSamePosition(before, diagram.state));
}

// The answers are ignored here; only the position afterwards matters. The tables are built before
// the snapshot, so that their changes are not taken for damage.
TEST(Capture, EveryReaderRestoresRandomPositions) {
  ForEachRandomPosition(8, 2, [](GameState& state) {
    BuildChainTacticsTables(state);
    const GameState before = state;
    for (const Cell point : BoardPoints) {
      const Colour colour = IsEmpty(state, point) ? state.MoverColour() : state.Board[point];
      // At the edge some of these cells lie off the board, so the readers are tried on such
      // arguments too.
      const auto [east, west, south, north] = Neighbours(point);
      IsCapturedAfterPlay(state, colour, point);
      CanChainEscapeAt(state, colour, point);
      CanCaptureTwoLibertyChain(state, colour, point);
      IsCapturedAfterThreeStones(state, colour, east, south, west, point);
      IsSafeAfterExchange(state, colour, east, north, point);
      IsChainCapturedAfterBlock(state, colour, point, south);
      IsChainCapturedAfterStoneMoved(state, colour, north, east, south, point, point);
      ReadLadderAfterDefenderStone(state, colour, point, east, west, south);
      ReadLadderAfterExchange(state, colour, east, point, south, point);
      ASSERT_TRUE(IsSamePosition(before, state));
    }
  });
}

}  // namespace
}  // namespace marlowin::test
