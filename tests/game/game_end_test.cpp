/*
 * Follows a game from its last moves to the result through the fake view: marking dead stones,
 * counting, putting them back, and judging a position while play goes on. The two end buttons
 * change their meaning with the stage. Once play is over the second one starts the arrangement.
 * There the first takes back a removal and the second counts. After the count the first restores
 * the final position.
 */
#include "game/flow_fixture.h"
#include "game/score_text.h"
#include "rules/moves.h"

namespace marlowin::test {
namespace {

// Black's wall is on the E line and White's on the F line. Two white stones are dead on B5 and B6,
// and one black stone on H5.
const std::string FinishedGame =
    "E1 F1 E2 F2 E3 F3 E4 F4 E5 F5 E6 F6 E7 F7 E8 F8 E9 F9 H5 B5 pass B6 pass pass";

// The lead is Black's points less White's before komi. With komi 5.5 is taken off, so 7 gives
// Black 1.5 and 5 gives White 0.5.
TEST(ResultText, NamesTheWinnerAndTheMargin) {
  const std::tuple<int, bool, const char*> cases[] = {
      {7, false, "Black wins by 1.5 points."}, {6, false, "Black wins by 0.5 points."},
      {5, false, "White wins by 0.5 points"},  {4, false, "White wins by 1.5 points."},
      {1, true, "Black wins by 1 points."},    {0, true, "It is a draw game."},
      {-3, true, "White wins by 3 points."},
  };
  for (const auto& [lead, noKomi, text] : cases) EXPECT_EQ(ComposeResultText(lead, noKomi), text);
}

TEST_F(Flow, DeadStonesAreMarkedCorrectedCountedAndPutBack) {
  Start(TwoPeople);
  Play(FinishedGame);
  const BoardPicture finalPosition = view.picture;
  Play("B5");
  EXPECT_EQ(view.picture, finalPosition) << "not before Arrange";

  PressSecondEndButton(game);
  // A click removes a whole chain: B5 takes B6 with it, and E1 takes the nine stones of Black's
  // wall. A1 is empty and changes nothing. White's prisoners are therefore 1 for H5 and 9 for the
  // wall.
  Play("B5 A1 H5 E1");
  EXPECT_EQ(view.prisoners, std::pair(2, 10));
  // Takes back the latest removal, the wall, and leaves the earlier ones off the board.
  PressFirstEndButton(game);
  EXPECT_EQ(view.prisoners, std::pair(2, 1));
  EXPECT_EQ(Seen("E9").stone, Black);
  EXPECT_EQ(Seen("B6").stone, Empty);

  ToggleMoveNumbers(game);
  EXPECT_EQ(Seen("F1").moveNumber, 2);
  EXPECT_EQ(Seen("B5").moveNumber, 0) << "its stone has been taken off";
  ToggleMoveNumbers(game);

  PressSecondEndButton(game);
  // Black has the 36 points of the A to D lines and 2 prisoners, White the 27 points of the G to J
  // lines and 1. The lead of 10 less 5.5 makes 4.5.
  EXPECT_EQ(view.messages,
            "Black * 38\r\nWhite * 28\r\n\r\nBlack wins by 4.5 points.\r\n\r\nSee you again.\r\n");

  // Leaving the count puts back the dead stones and clears the prisoners, so the game stands as it
  // did after the last pass.
  PressFirstEndButton(game);
  EXPECT_EQ(view.phase, Phase::Over);
  EXPECT_EQ(view.picture, finalPosition);
  EXPECT_EQ(view.prisoners, std::pair(0, 0));

  PressSecondEndButton(game);
  EXPECT_EQ(LogOf(UndoDeadChainRemoval), "") << "nothing is off the board";
  FinishArrangement(game);
  PressSecondEndButton(game);
  EXPECT_EQ(view.phase, Phase::Idle);
  EXPECT_EQ(view.picture, BoardPicture{});
}

TEST_F(Flow, TheNewestStoneStaysUnmarkedOncePlayIsOver) {
  Start(TwoPeople);
  Play("C3 G7 pass pass");
  PressSecondEndButton(game);
  Play("C3");
  // The expected look names the stone alone, so a marker left on the newest stone would fail the
  // comparison.
  EXPECT_EQ(Seen("G7"), PointLook{.stone = White});
  ToggleMoveNumbers(game);
  EXPECT_EQ(Seen("G7").moveNumber, 2) << "without its marker it shows its number";
}

TEST_F(Flow, ADrawHasAHappyEnd) {
  // Two lone stones enclose nothing, and without komi 0 against 0 is level.
  Start({.noKomi = true, .againstComputer = false});
  Play("C3 G7 pass pass");
  PressSecondEndButton(game);
  PressSecondEndButton(game);
  EXPECT_EQ(view.messages,
            "Black * 0\r\nWhite * 0\r\n\r\n\r\n We had a happy end.^^\r\nIt is a draw game.\r\n"
            "\r\nSee you again.\r\n");
}

TEST_F(Flow, PlayEndsWhenTheRecordIsFullAndKeepsEveryMove) {
  // Once for each side's making the last move against the computer, and once between two people.
  for (const GameSettings& settings : {GameSettings{}, ComputerWhite, TwoPeople}) {
    Start(settings);
    GameState& state = game.state;
    // With the computer as White the user makes the last move but one and the engine fills the
    // record with J9. In the other two rounds the user's own move is the last.
    const int userMove = settings.computerColour == White ? MaxMoves - 1 : MaxMoves;
    while (state.MoveCount < userMove - 1) PlayMove(state, ColourToMove(state), Pass);
    // Assigned, not appended, so a move left unused in one round cannot reach the next.
    engine.script = {At("J9")};
    Play("A1");
    EXPECT_EQ(view.phase, Phase::Over);
    EXPECT_EQ(view.moveCount, MaxMoves);
    // The list counts from 1: the record's last entry is at MaxMoves.
    EXPECT_EQ(state.MoveList[userMove], At("A1"));
  }
}

TEST_F(Flow, TheJudgementMarksChainsAndPointsAndGoesWithoutATrace) {
  Start(TwoPeople);
  Play("C3");
  // One move has been played, which is too few, so the command ends in a dialog and shows no
  // judgement.
  EXPECT_EQ(LogOf(TogglePositionJudgement),
            "click click [Can judge the position after two or more moves.]");

  Play("G7 C4 G6 A9 J1");
  ToggleMoveNumbers(game);
  const BoardPicture before = view.picture;
  const int shutIn = Enclosed + GroupIdStep;
  // C3 and C4 form one chain but are given different statuses, and both must look dead: the chain
  // gets one verdict, not one for each stone.
  const std::tuple<const char*, int, Verdict> points[] = {
      {"C3", -shutIn, Verdict::Dead},
      {"C4", Settled, Verdict::Dead},  // Of the same chain.
      {"G7", shutIn + OneEye, Verdict::Unsettled},
      {"A9", shutIn + EyeAndAHalf, Verdict::None},
      {"J1", HemmedIn + GroupIdStep, Verdict::None},
      {"E1", BlackTerritory, Verdict::BlackPoint},
      {"E2", WhiteTerritory, Verdict::WhitePoint},
      {"E3", BlackSide, Verdict::BlackInfluence},
      {"E4", WhiteSide, Verdict::WhiteInfluence},
      {"E5", CancelledTerritory, Verdict::None},
  };
  for (const auto& [point, status, verdict] : points)
    engine.verdicts.emplace_back(At(point), status);

  TogglePositionJudgement(game);
  for (const auto& [point, status, verdict] : points) {
    // The expected look has no move number and no marker, although the numbers were switched on
    // above, so the judgement must hide both.
    EXPECT_EQ(Seen(point), (PointLook{.stone = Seen(point).stone, .verdict = verdict})) << point;
  }
  // 23 less 17 is a lead of 6, and komi leaves 0.5.
  EXPECT_EQ(view.messages,
            "Black * 23\r\nWhite * 17\r\n\r\nBlack wins by 0.5 points.\r\n"
            "\r\nClick [Position] button to go back.\r\n");
  // While the judgement is shown these commands must do nothing, not even click.
  for (const auto command : {GoBack, PassTurn, Resign, ShowHint, EnterCursorPoint}) {
    EXPECT_EQ(LogOf(command), "");
  }

  TogglePositionJudgement(game);
  EXPECT_EQ(view.picture, before);
  EXPECT_EQ(view.messages, "");
}

TEST_F(Flow, LeavingDuringTheJudgementLeavesNothingToTheNextGame) {
  Start(TwoPeople);
  Play("C3 G7");
  // The numbers and the judgement are both left on when the game is abandoned, so the next game
  // shows whether either survives.
  ToggleMoveNumbers(game);
  TogglePositionJudgement(game);
  AbandonGame(game);
  EXPECT_EQ(view.phase, Phase::Idle);

  NewGame(game);
  Play("C3 G7 pass pass");
  PressFirstEndButton(game);
  EXPECT_EQ(LogOf(PressSecondEndButton), "") << "Arrange waits for the judgement to go";
  // The second press of this button removes the judgement, after which the message offers Arrange
  // again.
  PressFirstEndButton(game);
  EXPECT_EQ(view.messages, "click [Arrange] button to calculate territory.\r\n");
  EXPECT_EQ(Seen("C3").moveNumber, 0);
}

}  // namespace
}  // namespace marlowin::test
