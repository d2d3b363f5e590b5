/*
 * Turns the player's input into calls on the game. The constructor loads the pictures and wires
 * buttons, menu items, mouse signals and a one-second timer, while keyPressEvent serves the
 * keyboard. These paths lead to free functions that take game_, so the window itself keeps no
 * rules or position. The game was given this window as its GameView, and its answers come back
 * through the overrides in Unit1_view.cpp.
 */
#include "ui/Unit1.h"

#include <QKeyEvent>
#include <chrono>

#include "game/commands.h"
#include "platform/data_files.h"
#include "ui/appearance.h"
#include "ui/board_geometry.h"

namespace marlowin::ui {
namespace {

// CustomizeWindowHint drops the default title bar set, so only the parts listed here appear. There
// is no maximize button, which suits a window of fixed size.
constexpr Qt::WindowFlags MainFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                      Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

// The game receives this object as its view while the members are still being built, so game_ is
// initialised last, after the dialogs and sounds that the view's methods use.
TForm1::TForm1(const QDir& dataDirectory, Engine& engine)
    : QMainWindow(nullptr, MainFrame),
      settingDialog_(dataDirectory, this),
      messageDialog_(dataDirectory, this),
      click_(dataDirectory.absoluteFilePath("pin.wav")),
      stone_(dataDirectory.absoluteFilePath("stone.wav")),
      atari_(dataDirectory.absoluteFilePath("ano.wav")),
      game_(*this, engine) {
  setupUi(this);
  PaintBox1->SetPictures(platform::LoadPicture(dataDirectory, "GoBan9.bmp"),
                         platform::LoadPicture(dataDirectory, "GoStone9.bmp"));
  Image6->setPixmap(QPixmap::fromImage(platform::LoadPicture(dataDirectory, "fav1.bmp")));
  // The size has to be settled before centring, because CentreOnScreen works from the window's
  // current rectangle.
  setFixedSize(sizeHint());
  CentreOnScreen(*this);

  ConnectCommands();
  ConnectStatusBar();
  connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
  Timer1.start(std::chrono::seconds(1));
  // This comes last, when the controls, pictures and connections are all in place for whatever the
  // game shows.
  ResetGame(game_);
}

void TForm1::ConnectCommands() {
  // One command can have a button, a menu item or both, and a null pointer skips that side. The
  // inner lambda copies the function pointer, so it stays valid after this method returns.
  const auto offer = [this](void (*command)(Game&), QAbstractButton* button, QAction* menuItem) {
    const auto run = [this, command] { command(game_); };
    if (button) connect(button, &QAbstractButton::clicked, this, run);
    if (menuItem) connect(menuItem, &QAction::triggered, this, run);
  };
  offer(NewGame, SpeedButton22, KTT);
  offer(GoBack, SpeedButton14, KTB);
  offer(PassTurn, SpeedButton15, KTP);
  offer(Resign, SpeedButton16, KTR);
  offer(TogglePositionJudgement, SpeedButton17, KTK);
  offer(ShowHint, SpeedButton1, KTH);
  offer(AbandonGame, SpeedButton18, KTZ);
  offer(PressFirstEndButton, SpeedButton12, nullptr);
  offer(PressSecondEndButton, SpeedButton13, nullptr);
  offer(ToggleClockOrExplain, SpeedButton30, nullptr);
  offer(ToggleAtariWarning, nullptr, KTA);
  offer(ToggleMoveNumbers, nullptr, KFB);
  // Closing from the menu takes the same way through closeEvent as the title bar's button.
  connect(KFZ, &QAction::triggered, this, &QWidget::close);

  connect(PaintBox1, &BoardBox::leftButtonPressed, this, [this] { ClickCursorPoint(game_); });
  // The present cursor goes in as the fallback. At x = 26 the offset is 0 and the first line is
  // chosen; at x = 47 the offset is 21, 21 + 20 = 41 falls between two bands, and the column stays
  // as it was.
  connect(PaintBox1, &BoardBox::mouseMoved, this,
          [this](QPoint mouse) { MoveCursorTo(game_, CellUnderMouse(mouse, game_.cursor)); });
}

void TForm1::ConnectStatusBar() {
  using platform::ClickableLabel;
  connect(Label7, &ClickableLabel::clicked, KFB, &QAction::trigger);
  connect(Image9, &ClickableLabel::clicked, KFB, &QAction::trigger);

  // The time and the date lie under their buttons.
  connect(SpeedButton28, &QAbstractButton::clicked, SpeedButton28, &QWidget::hide);
  connect(Label8, &ClickableLabel::clicked, SpeedButton28, &QWidget::show);
  connect(SpeedButton29, &QAbstractButton::clicked, SpeedButton29, &QWidget::hide);
  connect(Label10, &ClickableLabel::clicked, SpeedButton29, &QWidget::show);
}

void TForm1::Timer1Timer() {
  TickClocks(game_);
  ShowTimeOfDay();
}

// No control takes the focus, so every key arrives here.
void TForm1::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      return StepCursor(game_, West);
    case Qt::Key_Right:
      return StepCursor(game_, East);
    case Qt::Key_Up:
      return StepCursor(game_, North);
    case Qt::Key_Down:
      return StepCursor(game_, South);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return EnterCursorPoint(game_);
    case Qt::Key_Backspace:
      return UndoDeadChainRemoval(game_);
    case Qt::Key_End:
      return FinishArrangement(game_);
    default:
      return QMainWindow::keyPressEvent(event);
  }
}

// A close event starts out accepted and is not ignored here, so the window closes once
// PrepareToClose returns.
void TForm1::closeEvent(QCloseEvent* /*event*/) { PrepareToClose(game_); }

}  // namespace marlowin::ui
