/*
 * Carries out what the game asks of its view. ShowSummary is the centre: from the phase it decides
 * which controls are visible, enabled and how they are labelled, then fills in names, prisoners,
 * move count and komi. The other overrides pass a single thing on to the board, a label, a dialog,
 * a sound or the platform layer. Text arrives as UTF-8 views and goes through ToQString.
 */
#include <QDateTime>

#include "platform/data_files.h"
#include "platform/event_loop.h"
#include "ui/Unit1.h"

namespace marlowin::ui {
namespace {

// A string_view need not end in a zero, so the length is passed along with the pointer.
QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), std::ssize(text));
}

// The name is cut to the label's width at the time of the call, with an ellipsis at the right; the
// label keeps only the shortened text.
void ShowName(QLabel& label, std::string_view name) {
  const int room = label.contentsRect().width();
  label.setText(label.fontMetrics().elidedText(ToQString(name), Qt::ElideRight, room));
}

// The picture holds the caption; the text is for screen readers.
void LabelButton(QAbstractButton& button, const QString& caption) {
  // Summaries can arrive often, so an unchanged caption returns before the icon is loaded again.
  if (button.text() == caption) return;
  button.setText(caption);
  // The caption doubles as the resource name: "Re-calculate" loads ":/buttons/re-calculate.png". A
  // new caption therefore needs a picture of the same name in lower case.
  button.setIcon(QIcon(":/buttons/" + caption.toLower() + ".png"));
}

}  // namespace

void TForm1::ShowBoard(const BoardPicture& picture) { PaintBox1->Show(picture); }

void TForm1::ShowSummary(const GameSummary& summary) {
  ShowControlsOf(summary.phase);
  EnableControlsOf(summary.phase, summary.againstComputer);
  LabelEndButtons(summary.phase);
  setCursor(summary.phase == Phase::Thinking ? Qt::WaitCursor : Qt::ArrowCursor);

  ShowName(*Memo1, summary.blackName);
  ShowName(*Memo4, summary.whiteName);
  Memo3->setNum(summary.blackPrisoners);
  Memo6->setNum(summary.whitePrisoners);
  Label7->setNum(summary.moveCount);
  Label9->setText(ToQString(summary.komiText));
  // Has to follow the lines above, because it clears Label7, which has just been given the move
  // count.
  if (summary.phase == Phase::Idle) ShowIdleStatusBar();
}

// Idle swaps the start controls for the playing panels. The two end buttons and SpeedButton30 are
// opposites: whenever IsAfterPlay holds, the former show and the latter hides.
void TForm1::ShowControlsOf(Phase phase) {
  const bool idle = phase == Phase::Idle;
  SpeedButton22->setVisible(idle);
  Image6->setVisible(idle);

  Panel1->setVisible(!idle);
  Panel2->setVisible(!idle);
  Memo7->setVisible(!idle);
  Image9->setVisible(!idle);

  GroupBox2->setVisible(IsInPlay(phase));
  SpeedButton12->setVisible(IsAfterPlay(phase));
  SpeedButton13->setVisible(IsAfterPlay(phase));
  SpeedButton30->setVisible(!IsAfterPlay(phase));
  SpeedButton30->setText(idle ? "Game explanation" : "Game clock");
}

// Nothing is greyed out while the computer thinks, which would flicker at every move.
void TForm1::EnableControlsOf(Phase phase, bool againstComputer) {
  KTT->setEnabled(phase == Phase::Idle);
  for (QAction* item : {KTB, KTP, KTR, KTK}) item->setEnabled(IsInPlay(phase));
  for (QAction* item : {KTH, KTA, KTZ}) item->setEnabled(phase != Phase::Idle);

  for (QWidget* button :
       {SpeedButton13, SpeedButton14, SpeedButton15, SpeedButton16, SpeedButton18}) {
    button->setEnabled(!ShowsJudgement(phase));
  }
  // While a judgement is shown, this button is disabled only in a game against the computer; with
  // two players it stays usable.
  SpeedButton1->setEnabled(!ShowsJudgement(phase) || !againstComputer);
}

// The same two buttons serve several phases, so their captions must change together with what the
// game does on a press. Phases other than Marking and Counted get the last pair.
void TForm1::LabelEndButtons(Phase phase) {
  if (phase == Phase::Marking) {
    LabelButton(*SpeedButton12, "Correct");
    LabelButton(*SpeedButton13, "Complete");
  } else if (phase == Phase::Counted) {
    LabelButton(*SpeedButton12, "Re-calculate");
    LabelButton(*SpeedButton13, "End");
  } else {
    LabelButton(*SpeedButton12, "Position");
    LabelButton(*SpeedButton13, "Arrange");
  }
}

void TForm1::ShowIdleStatusBar() {
  Label7->clear();
  // Both buttons are shown again so that they cover the time and date, even if the player had
  // clicked them away earlier.
  SpeedButton28->show();
  SpeedButton29->show();
  Label10->setText(QDate::currentDate().toString(Qt::ISODate));
  ShowTimeOfDay();
}

void TForm1::ShowTimeOfDay() { Label8->setText(QTime::currentTime().toString(Qt::ISODate)); }

void TForm1::ShowClock(Colour colour, std::string_view time) {
  (colour == Black ? Memo2 : Memo5)->setText(ToQString(time));
}

// The break that ends the last line opens no new one.
void TForm1::ShowMessages(std::string_view text) {
  while (text.ends_with("\r\n")) text.remove_suffix(2);
  Memo7->setPlainText(ToQString(text));
}

// An empty result means that the player cancelled; the dialog's fields are read only after it was
// accepted.
std::optional<GameSettings> TForm1::AskForSettings() {
  if (settingDialog_.exec() != QDialog::Accepted) return std::nullopt;
  return settingDialog_.Settings();
}

void TForm1::ShowMessageDialog(std::string_view text) {
  messageDialog_.ShowMessage(ToQString(text));
}

void TForm1::OpenExplanation() { platform::OpenProgramFile("Readme.txt"); }

void TForm1::Play(Sound sound) {
  switch (sound) {
    case Sound::Click:
      return click_.Play();
    case Sound::Stone:
      return stone_.Play();
    case Sound::Atari:
      return atari_.Play();
  }
}

void TForm1::Pause(std::chrono::milliseconds duration) { platform::Pause(duration); }

void TForm1::RunPendingEvents() { platform::RunPendingEvents(); }

}  // namespace marlowin::ui
