#include "game/take_back.h"

#include "game/commands.h"
#include "game/presenting.h"
#include "rules/moves.h"

namespace marlowin {
namespace {

// Back stops at the first move of an even game and at the second of a game without komi. The
// computer's opening stone always stays, or the user would have to play Black's move.
bool IsProtectedMove(const Game& game) {
  const int move = game.state.MoveCount;
  return move == (game.state.NoKomi ? 2 : 1) || (move == 1 && game.players.ComputerColour == Black);
}

// The side to move gets back the time that it had used after its previous move.
void RewindClock(Game& game) {
  const int previousMove = std::max(game.state.MoveCount - 1, 0);
  game.clocks.Of(ColourToMove(game.state)) = game.clocks.ClockAtMove[previousMove];
}

}  // namespace

void TakeBackMove(Game& game) {
  if (game.state.MoveCount == 0) return;
  Click(game);
  UndoLastMove(game.state);
  if (game.players.AgainstComputer() && game.clocks.running) RewindClock(game);
  Refresh(game);
}

void GoBack(Game& game) {
  if (game.phase == Phase::Thinking && game.StopRequest == Stop::None) {
    game.StopRequest = Stop::Back;
  }
  if (game.phase != Phase::Playing || IsProtectedMove(game)) return;

  ClearMessages(game);
  TakeBackMove(game);
  if (game.players.AgainstComputer()) {
    game.view.Pause(300ms);
    TakeBackMove(game);
  }
}

}  // namespace marlowin
