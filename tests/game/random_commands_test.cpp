/*
 * Drives the game with a stream of random commands and checks after each one that the view agrees
 * with a position rebuilt from the recorded moves. GiveCommand picks the command, ChooseSettings
 * fills in the dialog for the next new game, and CheckAgainstRecord compares the view and the
 * game's own state with the result of Replay. While the engine thinks, a callback may give further
 * commands from the same random source, so commands can nest inside a running one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "game/built_in_engine.h"
#include "game/commands.h"
#include "game/fake_view.h"
#include "rules/moves.h"
#include "rules/random_move.h"
#include "support/diagram.h"

// A player who presses anything at any time, against the real engine. For a longer run:
//
//   MARLOWIN_RANDOM_COMMANDS=200000 build/tests/game/game_tests --gtest_filter='RandomCommands.*'

namespace marlowin::test {
namespace {

class RandomCommands : public testing::Test {
 protected:
  void GiveCommand() {
    constexpr void (*commands[])(Game&) = {
        GoBack,
        PassTurn,
        PassTurn,
        ShowHint,
        ToggleMoveNumbers,
        TickClocks,
        ToggleAtariWarning,
        ToggleClockOrExplain,
        UndoDeadChainRemoval,
        FinishArrangement,
        EnterCursorPoint,
        TogglePositionJudgement,
        PressFirstEndButton,
        NewGame,
        PressSecondEndButton,
    };
    // Of 400 draws only 2 resign or abandon, 8 step the cursor and 150 use the table; most of the
    // others click a point, so games last long enough to fill the board.
    const int draw = random.Below(400);
    if (draw < 2) {
      (draw == 0 ? Resign : AbandonGame)(game);
    } else if (draw < 10) {
      StepCursor(game, Directions[random.Below(Directions.size())]);
    } else if (draw < 160) {
      commands[random.Below(std::size(commands))](game);
    } else if (draw < 240 && game.phase == Phase::Playing && game.state.LastMove() == Pass) {
      // A fifth of the draws answer a pass with a pass, since it takes two in a row to end a game.
      // While no pass is pending, these draws click a point instead.
      PassTurn(game);
    } else {
      MoveCursorTo(game, ChoosePoint());
      ClickCursorPoint(game);
    }
  }

  // Mostly a legal point, so that games get somewhere.
  Cell ChoosePoint() {
    // One choice in eight ignores the rules, so that refused clicks are tried too.
    if (game.phase == Phase::Playing && random.Below(8) > 0)
      return ChooseRandomMove(game.state, random);
    return BoardPoints[random.Below(PointCount)];
  }

  GameSettings ChooseSettings() {
    // Braces evaluate their initialisers from left to right, so the order of the draws is fixed.
    return {.noKomi = random.Below(2) == 0,
            .againstComputer = random.Below(4) > 0,
            .computerColour = random.Below(2) == 0 ? Black : White,
            .opponent = static_cast<Opponent>(random.Below(3))};
  }

  // The position that the recorded moves lead to, without the chains taken off as dead.
  GameState Replay() const {
    GameState replay;
    for (int move = 1; move <= game.state.MoveCount; ++move) {
      const Cell point = game.state.MoveList[move];
      EXPECT_TRUE(point == Pass || IsLegalPoint(replay, point)) << "move " << move;
      PlayMove(replay, ColourToMove(replay), point);
    }
    for (const RemovedChain& removed : game.removedChains) {
      for (const Cell point : BoardPoints) {
        if (replay.ChainMap[point] != removed.chain) continue;
        // The prisoner is credited before the point is cleared, because its colour is read from
        // the board.
        ++replay.PrisonersTakenBy(Other(replay.Board[point]));
        replay.Board[point] = Empty;
      }
    }
    return replay;
  }

  void CheckPoint(const GameState& record, Cell point) const {
    const PointLook& look = view.picture[point];
    EXPECT_EQ(look.stone, record.Board[point]);
    EXPECT_EQ(look.isLastMove,
              game.phase == Phase::Playing && point == record.LastMove() && IsStone(look.stone));
    EXPECT_TRUE(look.verdict == Verdict::None || ShowsJudgement(game.phase));
    if (look.moveNumber != 0) {
      EXPECT_TRUE(IsStone(look.stone) && record.MoveList[look.moveNumber] == point);
    }
    if (game.phase == Phase::Playing) {
      EXPECT_EQ(IsLegalPoint(game.state, point), IsLegalPoint(record, point));
    }
  }

  void CheckAgainstRecord() const {
    const GameState record = Replay();
    EXPECT_EQ(view.phase, game.phase);
    EXPECT_NE(view.phase, Phase::Thinking);
    EXPECT_EQ(view.moveCount, record.MoveCount);
    EXPECT_EQ(view.prisoners, std::pair(record.BlackPrisoners, record.WhitePrisoners));
    EXPECT_EQ(game.state.Board, record.Board);
    if (IsInPlay(game.phase)) {
      // The computer's reply belongs to the command that called for it, so control must not come
      // back while it is the computer's turn.
      EXPECT_NE(ColourToMove(record), game.players.ComputerColour);
    }
    for (const Cell point : BoardPoints) CheckPoint(record, point);
  }

  Random random{1};
  FakeView view;
  BuiltInEngine engine{MARLOWIN_BIN_DIR, 2};
  Game game{view, engine};
};

TEST_F(RandomCommands, TheViewAlwaysAgreesWithTheRecord) {
  const char* wanted = std::getenv("MARLOWIN_RANDOM_COMMANDS");
  const int count = wanted ? std::stoi(wanted) : 5000;

  int stops = 0;
  view.duringThinking = [&] {
    if (random.Below(4) > 0) return;
    const BoardPicture before = view.picture;
    GiveCommand();
    if (random.Below(40) == 0) GoBack(game);
    EXPECT_EQ(view.picture, before) << "trial stones must not be seen";
    stops += game.StopRequest == Stop::Back ? 1 : 0;
  };

  std::set<Phase> phasesMet;
  ResetGame(game);
  for (int command = 1; command <= count; ++command) {
    view.settings = ChooseSettings();
    GiveCommand();
    CheckAgainstRecord();
    // The checks above only record failures; this stops the loop at the first command that went
    // wrong, before later ones blur the cause.
    ASSERT_FALSE(HasFailure()) << "command " << command << ": " << view.log << '\n'
                               << Draw(game.state);
    view.TakeLog();
    phasesMet.insert(game.phase);
  }
  // Guards against a run that proves little: Back must have stopped a search at least once, and a
  // game must have reached the count.
  EXPECT_GT(stops, 0) << "the run was too tame";
  EXPECT_TRUE(phasesMet.contains(Phase::Counted)) << "the run was too tame";
}

}  // namespace
}  // namespace marlowin::test
