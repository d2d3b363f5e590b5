/*
 * Plays short scripted games through the command functions and compares what the view was told:
 * its log of sounds and pauses, messages, prisoners and clocks. A test seats the players with
 * Start, queues the computer's replies in engine.script and then plays points by name. Once the
 * script has run out, the computer passes or has no hint to give. Hooks that run during a pause or
 * a search let a test see, or interrupt, states that are gone when the command returns.
 */
#include "game/flow_fixture.h"
#include "rules/moves.h"

namespace marlowin::test {
namespace {

// Black takes the white stone on B9 with the last move, and starts a ko.
const std::string UpToKo = "A9 B9 B8 C8 J1 D9 C9";

TEST_F(Flow, NewGameSeatsThePlayers) {
  const std::pair<GameSettings, const char*> cases[] = {
      {{}, "Sunaro / You / Even (komi 5.5)"},
      {{.noKomi = true, .computerColour = White, .opponent = Opponent::Mireta, .userName = "Ann"},
       "Ann / Mireta / Black has no komi"},
      {{.opponent = Opponent::ProfessorTebbin}, "Professor Tebbin / You / Even (komi 5.5)"},
      {TwoPeople, "John / Marry / Even (komi 5.5)"},
      {{.againstComputer = false, .blackName = "Bo", .whiteName = "Cy"},
       "Bo / Cy / Even (komi 5.5)"},
  };
  for (const auto& [settings, heading] : cases) {
    Start(settings);
    EXPECT_EQ(view.heading, heading);
    EXPECT_EQ(view.messages,
              settings.againstComputer ? "Nice to meet you.\r\n\r\nPlease play." : "Black's turn.");
  }

  // Clears the last case's game first, so that Idle shows that the cancelled dialog started
  // nothing.
  ResetGame(game);
  view.settings.reset();
  NewGame(game);
  EXPECT_EQ(view.phase, Phase::Idle) << "the dialog was cancelled";
}

TEST_F(Flow, TheComputersFirstStoneIsAMoveLikeAnyOther) {
  Start({});
  EXPECT_EQ(Seen("E5"), (PointLook{.stone = Black, .isLastMove = true}));
  EXPECT_EQ(view.moveCount, 1);
  EXPECT_FALSE(IsFree(game.state, CentrePoint)) << "or a hint could name its point";
}

TEST_F(Flow, RefusesOccupiedKoAndSuicidePoints) {
  const std::string refusal = "click 200 click [You can not play there.]";
  // The last point of each list is the refused one, so the spaces count the moves that stand: "E5
  // E5" has one space and leaves one move. In the third list White's A9 would have no liberty
  // between A8 and B9.
  for (const std::string& moves :
       {std::string("E5 E5"), UpToKo + " B9", std::string("A8 E5 B9 A9")}) {
    Start(TwoPeople);
    Play(moves);
    EXPECT_TRUE(view.log.ends_with(refusal)) << moves;
    EXPECT_EQ(view.moveCount, std::ranges::count(moves, ' ')) << moves;
  }
}

TEST_F(Flow, BackRestoresStonesPrisonersAndTheKo) {
  Start(TwoPeople);
  Play(UpToKo + " E5");
  EXPECT_EQ(view.prisoners, std::pair(1, 0));

  // E5 was White's move elsewhere; without it White is to move again, and the ban on retaking B9
  // must be back.
  EXPECT_EQ(LogOf(GoBack), "click");
  EXPECT_FALSE(IsLegalPoint(game.state, At("B9")));
  EXPECT_TRUE(Seen("C9").isLastMove);

  GoBack(game);
  EXPECT_EQ(Seen("B9").stone, White);
  EXPECT_EQ(Seen("C9").stone, Empty);
  EXPECT_EQ(view.prisoners, std::pair(0, 0));
}

TEST_F(Flow, BackStopsAtTheProtectedMove) {
  const struct {
    GameSettings settings;
    const char* moves;
    int before;
    int after;
  } cases[] = {
      {TwoPeople, "A1", 1, 1},
      {{.noKomi = true, .againstComputer = false}, "A1", 1, 0},
      {{.noKomi = true, .againstComputer = false}, "A1 A2", 2, 2},
      {{}, "", 1, 1},
      {{}, "A1", 3, 1},
      {{.noKomi = true}, "", 1, 1},
      {ComputerWhite, "A1", 2, 0},
      {{.noKomi = true, .computerColour = White}, "A1", 2, 2},
      {{.noKomi = true, .computerColour = White}, "A1 A2", 4, 2},
  };
  for (const auto& [settings, moves, before, after] : cases) {
    Start(settings);
    engine.script = {At("J9"), At("J8")};
    Play(moves);
    ASSERT_EQ(view.moveCount, before);
    // Indexed by the number of moves taken back. Against the computer Back removes the user's move
    // and the reply together, so 3 falls to 1 with a pause between the clicks; between two people
    // it removes one.
    const char* logs[] = {"", "click", "click 300 click"};
    EXPECT_EQ(LogOf(GoBack), logs[before - after]) << view.heading << ": " << moves;
    EXPECT_EQ(view.moveCount, after) << view.heading << ": " << moves;
  }
}

TEST_F(Flow, DuringThinkingOnlyBackTouchesTheGame) {
  Start({.opponent = Opponent::ProfessorTebbin});
  engine.script = {At("J9"), At("J8")};
  view.duringThinking = [&] {
    EXPECT_EQ(view.phase, Phase::Thinking);
    for (const auto command : {NewGame, PassTurn, Resign, AbandonGame, ShowHint, ToggleMoveNumbers,
                               TogglePositionJudgement, ClickCursorPoint, EnterCursorPoint}) {
      EXPECT_EQ(LogOf(command), "");
    }
  };
  Play("C3");
  EXPECT_EQ(engine.asked, std::pair(Black, StrongDepth));
  EXPECT_EQ(view.moveCount, 3);
  // Zero, because the ToggleMoveNumbers given during the search had no effect.
  EXPECT_EQ(Seen("C3").moveNumber, 0);

  view.duringThinking = [&] { GoBack(game); };
  Play("D3");
  EXPECT_EQ(view.phase, Phase::Playing);
  // E5, C3 and J9 remain; D3 was played and then taken back by the stop.
  EXPECT_EQ(view.moveCount, 3);
  EXPECT_EQ(Seen("D3").stone, Empty);

  view.duringThinking = [] {};
  Play("D3");
  EXPECT_EQ(view.moveCount, 5) << "the stop is spent";
}

TEST_F(Flow, ClosingDuringThinkingPlaysNothing) {
  Start({});
  engine.script = {At("J9")};
  view.duringThinking = [&] {
    // The later GoBack must not replace the request to close: the phase ends as Idle, and the log
    // ends with the user's pass, with no stone for J9.
    PrepareToClose(game);
    GoBack(game);
  };
  Play("pass");
  EXPECT_TRUE(view.log.ends_with("800 click")) << view.log;
  EXPECT_EQ(view.phase, Phase::Idle);
}

TEST_F(Flow, TheComputersPassLeavesTheTurnToTheUser) {
  Start(ComputerWhite);
  EXPECT_EQ(LogOf(PassTurn), "") << "the first move cannot be a pass";
  Play("C3");
  EXPECT_EQ(view.log, "stone click 150 click 400 click");
  EXPECT_EQ(view.messages, "{ Sunaro }\r\n\r\nis passed.\r\n");
  EXPECT_EQ(view.moveCount, 2);
  EXPECT_FALSE(Seen("C3").isLastMove);

  EXPECT_EQ(LogOf(PassTurn), "click 200 click 300 click");
  EXPECT_EQ(view.phase, Phase::Over);
  // Once both sides have passed, the passes no longer count: C3 alone is left.
  EXPECT_EQ(view.moveCount, 1);
}

TEST_F(Flow, TheComputerAnnouncesItsPassAfterAPassAndEndsTheGame) {
  Start({});
  std::string announcement;
  view.duringPause = [&] {
    // Caught in the 1000 pause, since the closing text has replaced it by the time PassTurn
    // returns.
    if (view.log.ends_with("1000")) announcement = view.messages;
  };
  EXPECT_EQ(LogOf(PassTurn),
            "click 200 click 200 click 800 click "   // The user's pass.
            "click 200 click 200 click 1000 click "  // The computer's.
            "300 click");
  EXPECT_EQ(announcement, "\r\nWhite is passed.\r\n\r\nCom also pass !\r\n");
  EXPECT_EQ(view.messages,
            "The game is over !\r\n\r\nclick [Arrange] button to calculate territory.\r\n");
  EXPECT_EQ(view.phase, Phase::Over);
  EXPECT_EQ(view.moveCount, 1);
}

TEST_F(Flow, WarnsOnceOfAtariIfAsked) {
  for (const bool asked : {false, true}) {
    // Toggled before Start, so the setting must outlast the start of a new game.
    if (asked) ToggleAtariWarning(game);
    Start(ComputerWhite);
    // White's last stone, B9, takes C9 and leaves A9 with A8 as its one liberty; that is the atari
    // the log must end on.
    engine.script = {At("C8"), At("D9"), At("B9")};
    Play("A9 C9 J1");
    EXPECT_EQ(view.log.ends_with("stone stone atari"), asked) << view.log;
    EXPECT_EQ(view.messages, asked ? "You're in atari!\r\n\r\nYou'll be captured.\r\n" : "");
  }
}

TEST_F(Flow, AHintBlinksAndLeavesNoTrace) {
  Start({.opponent = Opponent::Mireta});
  engine.script = {At("C3")};
  const BoardPicture before = view.picture;
  std::vector<Colour> blinks;
  view.duringPause = [&] {
    blinks.push_back(Seen("C3").stone);
    EXPECT_EQ(view.messages, "This is a hint!\r\n\r\n {Mireta}\r\n");
  };
  EXPECT_EQ(LogOf(ShowHint), "280 280 280 500");
  EXPECT_EQ(blinks, (std::vector{White, Empty, White, Empty}));
  EXPECT_EQ(engine.asked, std::pair(White, BeginnerDepth));
  EXPECT_EQ(view.picture, before);
  EXPECT_EQ(view.messages, "");

  EXPECT_EQ(LogOf(ShowHint), "");
  EXPECT_EQ(view.messages, "No Hint.(Sorry)\r\n\r\nMaybe Pass is the best.\r\n");

  Start(TwoPeople);
  EXPECT_EQ(LogOf(ShowHint), "[No Hint !(Sorry)]");
}

TEST_F(Flow, TheCursorStopsSilentlyAtTheEdge) {
  Start(TwoPeople);
  // From A9 the steps west and north would leave the board and make no sound; east and south reach
  // B8 with one click each.
  for (const int direction : {West, North, East, South}) StepCursor(game, direction);
  EXPECT_EQ(view.log, "click click");
  EnterCursorPoint(game);
  EXPECT_EQ(Seen("B8"), (PointLook{.stone = Black, .isLastMove = true, .hasCursor = true}));
}

TEST_F(Flow, ClocksRunOnRequestAndGoBackWithTheMoves) {
  ResetGame(game);
  EXPECT_EQ(LogOf(ToggleClockOrExplain), "explanation");

  Start(ComputerWhite);
  // A tick before the clock is asked for does not count.
  TickClocks(game);
  ToggleClockOrExplain(game);
  engine.script = {At("J9"), At("J8")};
  view.duringThinking = [&] { TickClocks(game); };
  for (const char* move : {"A1", "A2"}) {
    TickClocks(game);
    TickClocks(game);
    Play(move);
  }
  using Shown = std::map<Colour, std::string>;
  // Two ticks before each of Black's two moves make 4, and one during each search makes 2. Back
  // then takes off A2 and its reply together with the time spent on them.
  EXPECT_EQ(view.clocks, (Shown{{Black, "0: 0: 4"}, {White, "0: 0: 2"}}));
  GoBack(game);
  EXPECT_EQ(view.clocks, (Shown{{Black, "0: 0: 2"}, {White, "0: 0: 1"}}));

  Start(TwoPeople);
  ToggleClockOrExplain(game);
  Play("A1");
  // White is to move after A1, so all the ticks are White's: 3725 is 3600 + 2 * 60 + 5, shown as
  // 1: 2: 5.
  for (int second = 0; second < 3725; ++second) TickClocks(game);
  EXPECT_EQ(view.clocks, (Shown{{Black, "0: 0: 0"}, {White, "1: 2: 5"}}));
}

}  // namespace
}  // namespace marlowin::test
