#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "game/board_picture.h"
#include "game/phase.h"
#include "game/settings.h"

namespace marlowin {

enum class Sound { Click, Stone, Atari };

// What stands round the board. The texts are only lent for the call.
struct GameSummary {
  Phase phase;
  bool againstComputer;
  std::string_view blackName;
  std::string_view whiteName;
  std::string_view komiText;
  int moveCount;
  int blackPrisoners;  // White stones taken by Black.
  int whitePrisoners;
};

// How the game speaks to the player.
class GameView {
 public:
  virtual ~GameView() = default;

  // Each replaces what the same call showed before.
  virtual void ShowBoard(const BoardPicture& picture) = 0;
  virtual void ShowSummary(const GameSummary& summary) = 0;
  virtual void ShowClock(Colour colour, std::string_view time) = 0;
  virtual void ShowMessages(std::string_view text) = 0;

  // Both return when the player has closed the dialog; the first with nothing if it was cancelled.
  virtual std::optional<GameSettings> AskForSettings() = 0;
  virtual void ShowMessageDialog(std::string_view text) = 0;

  virtual void OpenExplanation() = 0;

  // Does not wait for the sound to end.
  virtual void Play(Sound sound) = 0;

  // Holds what is shown. The player's commands wait until the current one has finished.
  virtual void Pause(std::chrono::milliseconds duration) = 0;

  // Lets waiting commands in while the computer thinks.
  virtual void RunPendingEvents() = 0;
};

}  // namespace marlowin
