/*
 * Declares the window that stands on both sides of the game: it sends the player's actions to
 * game_ and privately implements GameView to receive the results. Qt events enter through the
 * first group of private methods, and the game calls back through the overrides. The dialogs and
 * sounds are members, so they are loaded once and reused.
 */
#pragma once

#include <QDir>
#include <QMainWindow>
#include <QTimer>

#include "game/game.h"
#include "platform/sound_effect.h"
#include "ui/Unit2.h"
#include "ui/Unit5.h"
#include "ui_Unit1.h"

namespace marlowin::ui {

// The main window. It passes the player's actions to the game, and is the game's view.
class TForm1 : public QMainWindow, private Ui::TForm1, private GameView {
 public:
  // Throws `platform::PictureError`.
  TForm1(const QDir& dataDirectory, Engine& engine);

 private:
  // The player's actions: Unit1.cpp.
  void ConnectCommands();
  void ConnectStatusBar();
  void Timer1Timer();
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  // The game's answers: Unit1_view.cpp.
  void ShowBoard(const BoardPicture& picture) override;
  void ShowSummary(const GameSummary& summary) override;
  void ShowClock(Colour colour, std::string_view time) override;
  void ShowMessages(std::string_view text) override;
  std::optional<GameSettings> AskForSettings() override;
  void ShowMessageDialog(std::string_view text) override;
  void OpenExplanation() override;
  void Play(Sound sound) override;
  void Pause(std::chrono::milliseconds duration) override;
  void RunPendingEvents() override;

  void ShowControlsOf(Phase phase);
  void EnableControlsOf(Phase phase, bool againstComputer);
  void LabelEndButtons(Phase phase);
  // Called on every timer tick, and also when the idle status bar appears, so that the label need
  // not wait for the next tick.
  void ShowTimeOfDay();
  void ShowIdleStatusBar();

  TForm2 settingDialog_;
  TForm5 messageDialog_;
  QTimer Timer1;
  platform::SoundEffect click_;
  platform::SoundEffect stone_;
  platform::SoundEffect atari_;
  // Must stay the last member: it is then built after the dialogs, timer and sounds, and destroyed
  // before them, while it refers to this window as its view.
  Game game_;
};

}  // namespace marlowin::ui
