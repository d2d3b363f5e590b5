/*
 * Lets the player choose the kind of game, colours, opponent and names, and turns the state of the
 * controls into a GameSettings. Toggling RadioButton11 swaps the panels, and the focus then moves
 * to the first name field if that is empty. The caller runs the dialog and reads Settings() after
 * it was accepted.
 */
#include "ui/Unit2.h"

#include "platform/data_files.h"
#include "ui/appearance.h"

namespace marlowin::ui {

TForm2::TForm2(const QDir& dataDirectory, QWidget* parent) : QDialog(parent, DialogFrame) {
  setupUi(this);
  Image1->setPixmap(QPixmap::fromImage(platform::LoadPicture(dataDirectory, "waku.bmp")));
  BitBtn1->setIcon(LoadGlyph(dataDirectory, "Ok.bmp"));
  ShowPanels(true);
  CentreOnScreen(*this);

  connect(RadioButton11, &QRadioButton::toggled, this, &TForm2::ShowPanels);
  connect(RadioButton3, &QRadioButton::toggled, this, &TForm2::CheckNameEntered);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

// The fields are filled in for either kind of game, so computerColour and opponent hold a value
// even when againstComputer is false.
GameSettings TForm2::Settings() const {
  return {
      .noKomi = RadioButton2->isChecked(),
      .againstComputer = !RadioButton12->isChecked(),
      .computerColour = RadioButton3->isChecked() ? Black : White,
      .opponent = RadioButton5->isChecked()   ? Opponent::Sunaro
                  : RadioButton6->isChecked() ? Opponent::Mireta
                                              : Opponent::ProfessorTebbin,
      .userName = Edit1->text().toStdString(),
      .blackName = Edit12->text().toStdString(),
      .whiteName = Edit13->text().toStdString(),
  };
}

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FirstNameField()->setFocus();
}

void TForm2::ShowPanels(bool againstComputer) {
  Panel2->setVisible(againstComputer);
  Panel4->setVisible(againstComputer);
  Panel3->setVisible(!againstComputer);
  CheckNameEntered();
}

// Only an invitation: a game can start without a name.
void TForm2::CheckNameEntered() {
  // The constructor gets here through ShowPanels before the dialog is on screen; the visibility
  // test leaves the focus alone then, and showEvent sets it later.
  if (isVisible() && FirstNameField()->text().isEmpty()) FirstNameField()->setFocus();
}

// isHidden() reports only an explicit hide, so the answer is right before the dialog is shown,
// when isVisible() would be false for either panel.
QLineEdit* TForm2::FirstNameField() const { return Panel2->isHidden() ? Edit12 : Edit1; }

}  // namespace marlowin::ui
