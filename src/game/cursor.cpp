#include "game/commands.h"
#include "game/game_end.h"
#include "game/presenting.h"
#include "game/turns.h"

namespace marlowin {

void MoveCursorTo(Game& game, Cell point) {
  if (!TakesPoints(game.phase) || !IsOnBoard(point)) return;
  game.cursor = point;
  game.cursorShown = true;
  RefreshBoard(game);
}

void StepCursor(Game& game, int direction) {
  if (!TakesPoints(game.phase) || !IsOnBoard(game.cursor + direction)) return;
  Click(game);
  MoveCursorTo(game, game.cursor + direction);
}

void ClickCursorPoint(Game& game) {
  if (game.phase == Phase::Playing) {
    PlayUserMove(game);
  } else if (game.phase == Phase::Marking) {
    RemoveDeadChainAtCursor(game);
  }
}

void EnterCursorPoint(Game& game) {
  ClickCursorPoint(game);
  MoveCursorTo(game, game.cursor);
}

}  // namespace marlowin
