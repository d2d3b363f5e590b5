#include "game/clocks.h"

#include "game/commands.h"
#include "game/presenting.h"
#include "rules/moves.h"

namespace marlowin {
namespace {

// The computer is charged only for its thinking.
Colour ColourOnTheClock(const Game& game) {
  if (!game.players.AgainstComputer()) return ColourToMove(game.state);
  return game.phase == Phase::Thinking ? game.players.ComputerColour : game.players.UserColour();
}

}  // namespace

std::string FormatClock(std::chrono::milliseconds time) {
  const std::chrono::hh_mm_ss parts(time);
  return std::to_string(parts.hours().count()) + ": " + std::to_string(parts.minutes().count()) +
         ": " + std::to_string(parts.seconds().count());
}

void TickClocks(Game& game) {
  if (!game.clocks.running) return;
  ++game.clocks.Of(ColourOnTheClock(game));
  RefreshClocks(game);
}

void ToggleClockOrExplain(Game& game) {
  if (game.phase == Phase::Idle) {
    game.view.OpenExplanation();
  } else if (IsInPlay(game.phase)) {
    game.clocks.running = !game.clocks.running;
  }
}

}  // namespace marlowin
