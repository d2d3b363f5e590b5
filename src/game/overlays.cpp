#include <utility>

#include "game/commands.h"
#include "game/game_end.h"
#include "game/presenting.h"
#include "game/score_text.h"

// What the player can have drawn over the board: the position judgement and the move numbers.

namespace marlowin {
namespace {

void ShowPositionJudgement(Game& game) {
  game.phase = game.phase == Phase::Over ? Phase::JudgingEnd : Phase::Judging;
  game.cursorShown = false;
  game.NumbersBeforeJudgement = std::exchange(game.ShowMoveNumbers, false);

  // The analysis takes the computer's side, also right after a hint; between two people, White's.
  game.state.EngineIsBlack = game.players.ComputerColour == Black;
  ShowScore(game, game.engine.Judge(game.state));
  AddMessageLine(game, "\r\nClick [Position] button to go back.");
  Refresh(game);
}

void ClearJudgementMarks(Game& game) {
  game.phase = game.phase == Phase::JudgingEnd ? Phase::Over : Phase::Playing;
  if (std::exchange(game.NumbersBeforeJudgement, false)) game.ShowMoveNumbers = true;

  ClearMessages(game);
  if (game.phase == Phase::Over) AddArrangePrompt(game);
  Refresh(game);
}

}  // namespace

void TogglePositionJudgement(Game& game) {
  const bool isShown = ShowsJudgement(game.phase);
  if (!isShown && game.phase != Phase::Playing && game.phase != Phase::Over) return;

  Click(game);
  if (isShown) {
    ClearJudgementMarks(game);
  } else if (game.state.MoveCount > 1) {
    ShowPositionJudgement(game);
  } else {
    Click(game);
    game.view.ShowMessageDialog("Can judge the position after two or more moves.");
  }
}

void ToggleMoveNumbers(Game& game) {
  if (game.phase == Phase::Thinking || game.state.MoveCount == 0) return;
  game.ShowMoveNumbers = !game.ShowMoveNumbers;
  RefreshBoard(game);
}

}  // namespace marlowin
