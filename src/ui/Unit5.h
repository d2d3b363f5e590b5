#pragma once

#include <QDialog>
#include <QDir>

#include "ui_Unit5.h"

namespace marlowin::ui {

// The message dialog.
class TForm5 : public QDialog, private Ui::TForm5 {
 public:
  TForm5(const QDir& dataDirectory, QWidget* parent);

  // Returns when the player has closed it.
  void ShowMessage(const QString& text);
};

}  // namespace marlowin::ui
