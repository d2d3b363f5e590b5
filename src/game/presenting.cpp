/*
 * Passes the state of the game on to the view, always from the game to the view and never back.
 * The commands change the game first and then call these steps, since each shows what the game
 * holds at that moment. The message text is kept in the game, so that a line can be added and the
 * whole shown again.
 */
#include "game/presenting.h"

namespace marlowin {
namespace {

constexpr std::string_view LineBreak = "\r\n";

std::string_view KomiText(const Game& game) {
  if (game.phase == Phase::Idle) return "";
  return game.state.NoKomi ? "Black has no komi" : "Even (komi 5.5)";
}

}  // namespace

void RefreshBoard(Game& game) { game.view.ShowBoard(ComposeBoardPicture(game)); }

void Refresh(Game& game) {
  RefreshBoard(game);
  RefreshClocks(game);
  game.view.ShowSummary({
      .phase = game.phase,
      .againstComputer = game.players.AgainstComputer(),
      .blackName = game.players.blackName,
      .whiteName = game.players.whiteName,
      .komiText = KomiText(game),
      .moveCount = game.state.MoveCount,
      .blackPrisoners = game.state.BlackPrisoners,
      .whitePrisoners = game.state.WhitePrisoners,
  });
}

void RefreshClocks(Game& game) {
  for (const Colour colour : {Black, White}) {
    game.view.ShowClock(colour, FormatClock(game.clocks.Of(colour)));
  }
}

void SetMessages(Game& game, std::string_view text) {
  game.messages = text;
  game.view.ShowMessages(game.messages);
}

void AddMessageLine(Game& game, std::string_view line) {
  // The new line starts on its own row even after text set without a break: "a" and then "b" give
  // "a\r\nb\r\n".
  if (!game.messages.empty() && !game.messages.ends_with(LineBreak)) game.messages += LineBreak;
  game.messages.append(line).append(LineBreak);
  game.view.ShowMessages(game.messages);
}

void ClearMessages(Game& game) { SetMessages(game, ""); }

void Click(Game& game) { game.view.Play(Sound::Click); }

void WaitAndClick(Game& game, std::chrono::milliseconds pause) {
  game.view.Pause(pause);
  Click(game);
}

}  // namespace marlowin
