/*
 * Stands in for the screen and the player, so that a whole game can run without a window. The Show
 * methods overwrite the last picture, texts and counts, whereas sounds, pauses and dialogs are
 * added to one log in the order they happen. The two callbacks let a test act in the middle of a
 * command, during a pause or while the engine thinks.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "game/view.h"

namespace marlowin::test {

// Remembers what it was last shown, and keeps a log of what passes: sounds, pauses and dialogs.
struct FakeView : GameView {
  void ShowBoard(const BoardPicture& shown) override { picture = shown; }
  void ShowSummary(const GameSummary& summary) override {
    phase = summary.phase;
    heading = std::string(summary.blackName) + " / " + std::string(summary.whiteName) + " / " +
              std::string(summary.komiText);
    moveCount = summary.moveCount;
    prisoners = {summary.blackPrisoners, summary.whitePrisoners};
  }
  void ShowClock(Colour colour, std::string_view time) override { clocks[colour] = time; }
  void ShowMessages(std::string_view text) override { messages = text; }

  std::optional<GameSettings> AskForSettings() override { return settings; }
  void ShowMessageDialog(std::string_view text) override { Log('[' + std::string(text) + ']'); }
  void OpenExplanation() override { Log("explanation"); }
  void Play(Sound sound) override {
    Log(sound == Sound::Click ? "click" : sound == Sound::Stone ? "stone" : "atari");
  }
  // No time passes. The length goes into the log first, so anything the callback causes is logged
  // after the pause it belongs to.
  void Pause(std::chrono::milliseconds duration) override {
    Log(std::to_string(duration.count()));
    duringPause();
  }
  void RunPendingEvents() override { duringThinking(); }

  // The separating space is left out before the first entry, so two clicks and a dialog read
  // "click click [text]".
  void Log(const std::string& event) { log.append(log.empty() ? "" : " ").append(event); }
  // Hands over the log and empties it in one step, so the next reading starts with later events.
  std::string TakeLog() { return std::exchange(log, {}); }

  // What the player does.
  std::optional<GameSettings> settings;
  // Starts as a function that does nothing, since calling an empty std::function would throw.
  std::function<void()> duringPause = [] {};
  std::function<void()> duringThinking = [] {};

  // What the player sees.
  BoardPicture picture{};
  Phase phase = Phase::Idle;
  std::string heading;
  int moveCount = 0;
  std::pair<int, int> prisoners;
  std::map<Colour, std::string> clocks;
  std::string messages;
  std::string log;
};

}  // namespace marlowin::test
