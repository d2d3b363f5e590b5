#include "game/commands.h"
#include "game/presenting.h"

namespace marlowin {
namespace {

void BlinkStone(Game& game, Cell point, Colour colour) {
  BoardPicture withStone = ComposeBoardPicture(game);
  withStone[point] = {.stone = colour};

  for (const auto gap : {280ms, 500ms}) {
    game.view.ShowBoard(withStone);
    game.view.Pause(280ms);
    RefreshBoard(game);
    game.view.Pause(gap);
  }
}

}  // namespace

// Whoever the opponent is, the hint is the weakest one's move.
void ShowHint(Game& game) {
  if (game.phase != Phase::Playing) return;
  if (!game.players.AgainstComputer()) {
    game.view.ShowMessageDialog("No Hint !(Sorry)");
    return;
  }

  const Colour user = game.players.UserColour();
  const Cell hint =
      game.engine.Choose(game.state, {.mover = user, .DepthLimit = BeginnerDepth}).ChosenMove;
  if (hint == Pass) {
    SetMessages(game, "No Hint.(Sorry)\r\n\r\n");
    AddMessageLine(game, "Maybe Pass is the best.");
    return;
  }
  SetMessages(game, "This is a hint!\r\n\r\n");
  AddMessageLine(game, " {" + game.players.ComputerName() + "}");
  BlinkStone(game, hint, user);
  ClearMessages(game);
}

}  // namespace marlowin
