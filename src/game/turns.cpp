/*
 * Carries a turn from the user's stone or pass to the computer's answer. Each move goes through
 * `RecordMove`, which keeps the record and the clock times in step. The computer's turn runs
 * inside the user's command: the engine thinks while waiting events are let in, and these can
 * leave a stop request that decides what becomes of the chosen move. Two passes in a row or a full
 * record end the game.
 */
#include "game/turns.h"

#include <utility>

#include "game/commands.h"
#include "game/game_end.h"
#include "game/presenting.h"
#include "game/take_back.h"
#include "rules/moves.h"
#include "rules/walks.h"

namespace marlowin {
namespace {

void RecordMove(Game& game, Cell move) {
  // Read before the move is played, because playing it hands the turn over.
  const Colour mover = ColourToMove(game.state);
  PlayMove(game.state, mover, move);
  // `MoveCount` already includes this move, so the time stands at the move's own number, where
  // `RewindClock` looks for it.
  game.clocks.ClockAtMove[game.state.MoveCount] = game.clocks.Of(mover);
}

void PlaceStone(Game& game, Cell point) {
  RecordMove(game, point);
  if (point == game.cursor) game.cursorShown = false;
  Refresh(game);
  game.view.Play(Sound::Stone);
}

void RecordUserPass(Game& game) {
  WaitAndClick(game, 200ms);
  // The text must be chosen before the pass is recorded, while the passing side is still to move.
  SetMessages(game, IsBlackToMove(game.state) ? "\r\nBlack is passed" : "\r\nWhite is passed.");
  RecordMove(game, Pass);
  RefreshBoard(game);
  WaitAndClick(game, 800ms);
  Refresh(game);
}

void RecordComputerPass(Game& game) {
  Click(game);
  WaitAndClick(game, 150ms);
  WaitAndClick(game, 400ms);
  AddMessageLine(game, "{ " + game.players.ComputerName() + " }\r\n\r\nis passed.");
  RecordMove(game, Pass);
  Refresh(game);
}

void AnnounceSecondPass(Game& game) {
  Click(game);
  WaitAndClick(game, 200ms);
  WaitAndClick(game, 200ms);
  AddMessageLine(game, "\r\nCom also pass !");
  WaitAndClick(game, 1000ms);
}

void WarnOfAtari(Game& game, Cell computerStone) {
  const auto isUserInAtari = [&](Cell cell) {
    return game.state.Board[cell] == game.players.UserColour() && game.state.Liberties[cell] == 1;
  };
  // Only chains beside the new stone are looked at, and several in atari still give one warning.
  if (NoneOf(Neighbours(computerStone), isUserInAtari)) return;
  AddMessageLine(game, "You're in atari!\r\n");
  AddMessageLine(game, "You'll be captured.");
  game.view.Play(Sound::Atari);
}

Cell Think(Game& game) {
  // The engine calls this while it chooses; the events run here are what can set `StopRequest`.
  const auto stopRequested = [&game] {
    game.view.RunPendingEvents();
    return game.StopRequest != Stop::None;
  };
  game.phase = Phase::Thinking;
  // The board is drawn now, before the look-ahead can add trial stones to the record.
  Refresh(game);
  const MoveChoice choice = game.engine.Choose(game.state, {.mover = game.players.ComputerColour,
                                                            .DepthLimit = game.players.DepthLimit,
                                                            .stopRequested = stopRequested});
  game.phase = Phase::Playing;
  return choice.ChosenMove;
}

void PlayComputerTurn(Game& game) {
  const Cell move = Think(game);
  // Taking the request also clears it, or it would stop the next turn as well.
  const Stop stop = std::exchange(game.StopRequest, Stop::None);

  if (stop == Stop::Close) {
    ResetGame(game);
  } else if (stop == Stop::Back) {
    // The computer's move is dropped unplayed, so only the user's own move has to be undone.
    TakeBackMove(game);
  } else if (move != Pass) {
    PlaceStone(game, move);
    if (game.AtariWarning) WarnOfAtari(game, move);
  } else if (game.state.LastMove() != Pass) {
    RecordComputerPass(game);
  } else {
    // The user has just passed. This second pass is announced but not added to the record.
    AnnounceSecondPass(game);
    EndGameByPasses(game);
  }
}

// Kos can keep a game going for ever, so play also ends when the record is full.
void ContinueAfterUserMove(Game& game) {
  const auto isRecordFull = [&] { return game.state.MoveCount == MaxMoves; };
  if (game.players.AgainstComputer() && !isRecordFull()) PlayComputerTurn(game);
  // Asked again because the answer may have filled the record: a user's move 999 lets the computer
  // play move 1000, and the game ends here.
  if (isRecordFull()) EndGame(game);
}

}  // namespace

void PlayUserMove(Game& game) {
  ClearMessages(game);
  if (!IsLegalPoint(game.state, game.cursor)) {
    Click(game);
    WaitAndClick(game, 200ms);
    game.view.ShowMessageDialog("You can not play there.");
    return;
  }
  PlaceStone(game, game.cursor);
  ContinueAfterUserMove(game);
}

void PassTurn(Game& game) {
  if (game.phase != Phase::Playing || game.state.MoveCount == 0) return;
  Click(game);
  WaitAndClick(game, 200ms);
  // The computer, or the other player, passed just before, so this pass ends the game unrecorded.
  if (game.state.LastMove() == Pass) {
    EndGameByPasses(game);
    return;
  }
  RecordUserPass(game);
  ContinueAfterUserMove(game);
}

void ToggleAtariWarning(Game& game) {
  game.AtariWarning = !game.AtariWarning;
  Click(game);
}

}  // namespace marlowin
