/*
 * Checks in which order the first-hit lists try their stages and what closes a stage. A list takes
 * the state and returns a Hit, the point with the number of the stage that found it. The tests
 * call a list, compare both values through Answers, then reject the point or change the margin, a
 * status or the move count and call the list again on the same board. The last test runs five
 * lists over random positions.
 */
#include "engine/firsthit/lists.h"

#include <gtest/gtest.h>

#include "judged.h"
#include "rules/moves.h"
#include "rules/point_names.h"
#include "support/analysed.h"
#include "support/random_games.h"

namespace marlowin::test {
namespace {

using List = Hit (*)(GameState&);

// The character '-' is drawn on no board and so looks up NoPoint; together with stage 0 it stands
// for a list that found nothing.
testing::AssertionResult Answers(List list, Diagram& board, char point, int stage) {
  const Hit hit = list(board.state);
  if (hit.point == board[point] && hit.stage == stage) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "stage " << hit.stage << " answered " << PointName(hit.point) << Draw(board.state);
}

// Makes the game longer by passes at its start.
void SetMoveCount(GameState& state, int count) {
  // Moves are kept from index 1 on. With 2 moves and a count of 7, the rotation carries entries 1
  // and 2 to 6 and 7 and brings five unused entries to the front, so the last stone stays the last
  // move. The count must not be below the present one.
  const auto first = state.MoveList.begin() + 1;
  std::rotate(first, first + state.MoveCount, first + count);
  state.MoveCount = count;
}

// Takes a point out of play, so that the next stage has its turn.
void Reject(Diagram& board, char point) { board.state.ChainMap[board[point]] = RejectedMove; }

// The newest stone, @ on G4, belongs to the shape at b, yet a wins because stage 3 is tried for
// all stones before stage 14.
TEST(LateShapeList, StageOrderComesBeforeTheAgeOfTheStones) {
  Diagram board = Judged(R"(
      . . . . . . . . .
      . . . . . . . . .
      . X . . . . . . .
      . O X . . . . . .
      . a . . . . . X .
      . . . . . . @ b .
      . . . . . . . X .)",
                         Black);
  EXPECT_TRUE(Answers(FindLateShapeMove, board, 'a', 3));
  Reject(board, 'a');
  EXPECT_TRUE(Answers(FindLateShapeMove, board, 'b', 14));
}

// The two shapes mirror each other and both belong to stage 3, so the age of the stone @ decides.
TEST(LateShapeList, NewestAnchorWinsWithinAStage) {
  Diagram board = Judged(R"(
      . . . . . . . . .
      . . . . . . . . .
      . X . . . . . X .
      . @ X . . . X O .
      . a . . . . . b .)",
                         Black);
  EXPECT_TRUE(Answers(FindLateShapeMove, board, 'a', 3));
}

// Stage 35 opens at the eighth move, and a search depth of 1 closes it again on the same board.
TEST(LateShapeList, GatedStageNeedsItsMoveNumberAndTheRealPosition) {
  Diagram board = Judged(". . . / . . . / . t . / . . X / . a . / . . O / . w .", Black);
  SetMoveCount(board.state, 7);
  EXPECT_TRUE(Answers(FindLateShapeMove, board, '-', 0));
  SetMoveCount(board.state, 8);
  EXPECT_TRUE(Answers(FindLateShapeMove, board, 'a', 35));
  board.state.SearchDepth = 1;
  EXPECT_TRUE(Answers(FindLateShapeMove, board, '-', 0));
}

TEST(ShapeFallbackA, TakesEmptyCornersInOrderBeforeItsSmallerShapes) {
  Diagram board = Judged(R"(
      . . . . X O . . .
      . . . . . . . . .
      . . a . . . c . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . b . . . d . .)",
                         Black);
  for (const char corner : {'a', 'b', 'c', 'd'}) {
    EXPECT_TRUE(Answers(ChooseShapeFallbackMoveA, board, corner, 26));
    Reject(board, corner);
  }
}

// The peep is answered from the last stone, and also found on a walk over the mover's stones,
// which does not need a last stone and so is the only way after a pass. That walk asks more of
// the peeping stone: it must be alive.
TEST(ShapeFallbackB, AnswersAPeepOnlyWhenWellAhead) {
  Diagram board = Judged(". . . . . / . . . X t / . . @ a . / . . . X s", Black);
  GameState& state = board.state;
  state.ScoreMargin = 3;
  EXPECT_TRUE(Answers(ChooseShapeFallbackMoveB, board, '-', 0));
  state.ScoreMargin = 4;
  EXPECT_TRUE(Answers(ChooseShapeFallbackMoveB, board, 'a', 1));
  // A pass as last move takes away the last stone, so the answer has to come from the walk.
  state.MoveList[++state.MoveCount] = Pass;
  EXPECT_TRUE(Answers(ChooseShapeFallbackMoveB, board, 'a', 1));

  SetStatusOfChain(state, board["C7"], UnderAttack);
  EXPECT_TRUE(Answers(ChooseShapeFallbackMoveB, board, '-', 0));
  // Without the pass C7 is the last stone again, and that way answers the peep although C7 is
  // under attack.
  --state.MoveCount;
  EXPECT_TRUE(Answers(ChooseShapeFallbackMoveB, board, 'a', 1));
}

TEST(ShapeFallbackB, CutsOnlyWhenWellBehind) {
  Diagram board = Judged(R"(
      . . . .
      . . . .
      . . O .
      w O X X
      . . O .)",
                         Black);
  board.state.ScoreMargin = -3;
  // Other stages may still answer at this margin, so the check only rules out the cut.
  EXPECT_NE(ChooseShapeFallbackMoveB(board.state).stage, 2);
  board.state.ScoreMargin = -4;
  EXPECT_EQ(ChooseShapeFallbackMoveB(board.state).stage, 2);
}

TEST(RuleList, CaptureBesideTerritoryComesBeforeTheHaneAndAnyOtherAfterIt) {
  Diagram board = Judged(R"(
      . . . . X O a . .
      . . . . w X . . .
      b O . . . . . . .
      . X . . . . . . .
      . t . . . . . . .)",
                         Black);
  // Judged gives every stone a living status, so F9, whose last liberty is a, gets its status
  // here.
  SetStatusOfChain(board.state, board["F9"], AtariHandled);
  EXPECT_TRUE(Answers(ChooseRuleListMove, board, 'a', 21));
  board.state.PointStatus[board['w']] = NeutralRegion;
  EXPECT_TRUE(Answers(ChooseRuleListMove, board, 'b', 28));
  // Stage numbers do not give the order in this list: the capture at a was possible all along as
  // stage 5, but 28 came first.
  board.state.PointStatus[board['t']] = NeutralRegion;
  EXPECT_TRUE(Answers(ChooseRuleListMove, board, 'a', 5));
}

TEST(LastResort, FillsACuttingPointThenAnyNeutralPointThenInfluenceAndThenPasses) {
  Diagram board = Judged(R"(
      . . . X c O . . .
      . . . X X O . . .
      . . . X b O . . .
      . . . X X O . . .
      . . . X O O . . .
      . . . X X O . . .
      . . . . X a X . .
      . . . . X O X . .
      . . . . X O . . .)",
                         Black);
  GameState& state = board.state;
  // Judged leaves these points neutral, and stage 7 would take any of them. Cancelling them all
  // first leaves a, b and c as the only candidates.
  for (const Cell point : BoardPoints) {
    if (IsEmpty(state, point)) state.PointStatus[point] = CancelledTerritory;
  }
  state.PointStatus[board['a']] = state.PointStatus[board['b']] = NeutralRegion;
  state.PointStatus[board['c']] = BlackSide;
  EXPECT_TRUE(Answers(ChooseLastResortMove, board, 'a', 6));
  Reject(board, 'a');
  EXPECT_TRUE(Answers(ChooseLastResortMove, board, 'b', 7));
  Reject(board, 'b');
  EXPECT_TRUE(Answers(ChooseLastResortMove, board, 'c', 8));
  Reject(board, 'c');
  EXPECT_TRUE(Answers(ChooseLastResortMove, board, '-', 0));
}

TEST(FirstHitLists, AnswerALegalPointOrNothingAndLeaveThePositionAlone) {
  ForEachRandomPosition(30, 9, [](GameState& state) {
    PrepareNode(state);
    // The remainder gives margins of -10, 0 and 10, which reach past the limits of 4 on both
    // sides. Seven moves give 0 and eight give 10.
    state.ScoreMargin = state.MoveCount % 3 * 10 - 10;
    // Copied after the preparation, so that any difference found below was made by a list.
    const GameState before = state;
    for (const List list : {FindLateShapeMove, ChooseShapeFallbackMoveA, ChooseShapeFallbackMoveB,
                            ChooseRuleListMove, ChooseLastResortMove}) {
      const Hit hit = list(state);
      ASSERT_TRUE(hit.point == NoPoint || IsLegalPoint(state, hit.point))
          << "stage " << hit.stage << Draw(state);
      ASSERT_TRUE(IsSamePosition(before, state));
      ASSERT_TRUE(static_cast<const Judgement&>(before) == static_cast<const Judgement&>(state));
    }
  });
}

}  // namespace
}  // namespace marlowin::test
