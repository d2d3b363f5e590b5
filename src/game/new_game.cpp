/*
 * Takes a game from the settings dialog to the first turn, and from a resignation or an abandoned
 * game back to a fresh match. The dialog's answer is turned into players and komi, and a computer
 * with Black puts its stone down before play is declared open. Each command first checks the phase
 * and does nothing where it does not apply.
 */
#include "game/commands.h"
#include "game/presenting.h"
#include "rules/moves.h"

namespace marlowin {
namespace {

struct Character {
  const char* name;
  int depthLimit;
};

constexpr Character CharacterOf(Opponent opponent) {
  if (opponent == Opponent::Sunaro) return {"Sunaro", BeginnerDepth};
  if (opponent == Opponent::Mireta) return {"Mireta", MiddleDepth};
  return {"Professor Tebbin", StrongDepth};
}

std::string NameOr(const std::string& name, const char* fallback) {
  return name.empty() ? fallback : name;
}

Players SeatPlayers(const GameSettings& settings) {
  if (!settings.againstComputer) {
    return {.blackName = NameOr(settings.blackName, "John"),
            .whiteName = NameOr(settings.whiteName, "Marry")};
  }
  const Character computer = CharacterOf(settings.opponent);
  const std::string user = NameOr(settings.userName, "You");
  // With Mireta as Black and no user name given, Black is "Mireta" and White is "You".
  return {.blackName = settings.computerColour == Black ? computer.name : user,
          .whiteName = settings.computerColour == White ? computer.name : user,
          .ComputerColour = settings.computerColour,
          .DepthLimit = computer.depthLimit};
}

void StartGame(Game& game) {
  const bool againstComputer = game.players.AgainstComputer();
  game.phase = Phase::Playing;
  Refresh(game);
  SetMessages(game, againstComputer ? "Nice to meet you.\r\n\r\nPlease play." : "Black's turn.");
  game.engine.PrepareForGame(againstComputer);
}

}  // namespace

void ResetGame(Game& game) {
  // Only the `Match` part is replaced; what `Game` adds to it keeps its value.
  static_cast<Match&>(game) = Match();
  ClearMessages(game);
  Refresh(game);
}

void NewGame(Game& game) {
  if (game.phase != Phase::Idle) return;
  const std::optional<GameSettings> settings = game.view.AskForSettings();
  // A cancelled dialog leaves the game untouched.
  if (!settings) return;

  game.state.NoKomi = settings->noKomi;
  game.players = SeatPlayers(*settings);
  if (game.players.ComputerColour == Black) {
    // This comes before `StartGame`, whose refresh then shows the stone.
    PlayMove(game.state, Black, game.engine.ChooseFirstStone(game.state));
    game.view.Play(Sound::Stone);
  }
  StartGame(game);
}

void Resign(Game& game) {
  if (game.phase != Phase::Playing || game.state.MoveCount == 0) return;
  Click(game);
  Click(game);
  ResetGame(game);
}

void AbandonGame(Game& game) {
  // During the look-ahead the engine is still working on `game.state`, so it must not be reset
  // here.
  if (game.phase == Phase::Idle || game.phase == Phase::Thinking) return;
  Click(game);
  ResetGame(game);
}

void PrepareToClose(Game& game) {
  // `PlayComputerTurn` finds the request once the engine has returned, and resets the game then.
  if (game.phase == Phase::Thinking) game.StopRequest = Stop::Close;
}

}  // namespace marlowin
