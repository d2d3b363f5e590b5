#pragma once

#include <QDialog>
#include <QDir>

#include "game/settings.h"
#include "ui_Unit2.h"

namespace marlowin::ui {

// The game-setting dialog. It lives as long as the program, and so offers the last choices again.
class TForm2 : public QDialog, private Ui::TForm2 {
 public:
  TForm2(const QDir& dataDirectory, QWidget* parent);

  GameSettings Settings() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowPanels(bool againstComputer);
  void CheckNameEntered();
  QLineEdit* FirstNameField() const;
};

}  // namespace marlowin::ui
