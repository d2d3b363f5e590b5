/*
 * Plays games through the main window and checks what the board, labels and messages then show.
 * The Window fixture gives each test its own application and data directory; a game test calls
 * Open, then StartGame, then sends clicks and keys and reads the outcome back through StoneOn,
 * Text and Messages. A modal dialog keeps its opener busy, so OnDialog has to be armed before the
 * action that opens it. The test of board geometry needs no window and checks the step from mouse
 * position to point.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>

#include "game/built_in_engine.h"
#include "platform/data_files.h"
#include "support/diagram.h"
#include "ui/Unit1.h"
#include "ui/appearance.h"
#include "ui/board_geometry.h"

// The real window, drawn in memory and worked by mouse and keys.

namespace marlowin::test {
namespace {

template <class Control = QWidget>
Control& Find(const QObject& form, const char* name) {
  auto* control = form.findChild<Control*>(name, Qt::FindChildrenRecursively);
  // Throwing here lets callers use the reference without a null check; a wrong name fails the test
  // at once.
  if (!control) throw std::logic_error(std::string("No control named ") + name);
  return *control;
}

void Click(const QObject& form, const char* name) {
  QWidget& control = Find(form, name);
  // ASSERT_TRUE returns from Click, not from its caller, so the test goes on after a control that
  // could not be clicked.
  ASSERT_TRUE(control.isVisible() && control.isEnabled()) << name;
  // Eight pixels in is where a radio button has its mark; the middle of a wide one may lie past
  // its caption, where a click does not count.
  QTest::mouseClick(&control, Qt::LeftButton, {}, {8, control.height() / 2});
}

// Works the dialog that the next action opens, as soon as it is up.
void OnDialog(const std::function<void(QWidget&)>& answer) {
  // The timer fires inside the dialog's own event loop. While no modal widget is up, it arms
  // itself again with its own copy of the answer.
  QTimer::singleShot(10, [answer] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return OnDialog(answer);
    answer(*dialog);
    // The answer should have closed the dialog. If it has not, that is recorded as a failure and
    // the dialog is closed here, or its event loop would hold up the test.
    EXPECT_FALSE(dialog->isVisible());
    dialog->close();
  });
}

class Window : public testing::Test {
 protected:
  // A data directory with the pictures only: the window must do without its sounds.
  void SetUp() override {
    // Qt reads this variable when the application is constructed, so it must be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application_.emplace(argumentCount_, arguments_);
    ui::UseFixedAppearance();
    data.mkdir("bmp");
    // The pictures are copied because one test cuts and deletes them.
    for (const QFileInfo& picture : QDir(MARLOWIN_BIN_DIR "/bmp").entryInfoList(QDir::Files)) {
      QFile::copy(picture.filePath(), data.filePath("bmp/" + picture.fileName()));
    }
  }

  void Open() {
    // A second Open destroys the earlier window first. If the constructor throws, form is left
    // empty.
    form.emplace(data, engine);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*form));
  }

  void StartGame(std::initializer_list<const char*> choices, const QString& name) {
    // The lambda refers to the arguments of StartGame, so it has to run before StartGame returns,
    // that is, while the click on SpeedButton22 is still being handled.
    OnDialog([&](QWidget& dialog) {
      for (const char* choice : choices) Click(dialog, choice);
      QTest::keyClicks(dialog.focusWidget(), name);
      Click(dialog, "BitBtn1");
    });
    Click(*form, "SpeedButton22");
  }

  void ClickPoints(std::initializer_list<const char*> points) {
    for (const char* point : points) {
      const QPoint pixel = Find(*form, "PaintBox1").mapTo(&*form, ui::CellToPixel(At(point)));
      QTest::mouseMove(form->windowHandle(), pixel);
      QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, pixel);
    }
  }

  // Judged by a pixel that is clear of the lines and the marks.
  Colour StoneOn(const char* point) {
    const QImage board = Find(*form, "PaintBox1").grab().toImage();
    // The offset is about 13.3 pixels from the centre, well inside a stone. Bare wood of the Kaya
    // tone has value 228 and saturation 134, so it passes neither test and counts as Empty.
    const QColor pixel = board.pixelColor(ui::CellToPixel(At(point)) + QPoint(13, 3));
    if (pixel.value() < 64) return Black;
    return pixel.hsvSaturation() < 40 ? White : Empty;
  }

  // The main window's own control, not a dialog's of the same name.
  std::string Text(const char* label) {
    return Find<QLabel>(*form->centralWidget(), label).text().toStdString();
  }
  QString Messages() { return Find<QPlainTextEdit>(*form, "Memo7").toPlainText(); }

 private:
  // QApplication keeps references to the argument count and array, so these members are declared
  // before it and outlive it.
  char programName_[9] = "ui_tests";
  char* arguments_[1] = {programName_};
  int argumentCount_ = 1;
  // Members are destroyed in reverse order: the window goes first, then the engine and directory
  // it was given, and the application after them.
  std::optional<QApplication> application_;
  QTemporaryDir folder_;

 protected:
  QDir data{folder_.path()};
  BuiltInEngine engine{MARLOWIN_BIN_DIR, 1};
  std::optional<ui::TForm1> form;
};

TEST_F(Window, TwoPeoplePlayFromNewGameToTheResult) {
  Open();
  StartGame({"RadioButton2", "RadioButton12"}, "Ann");
  EXPECT_EQ(Text("Memo1"), "Ann");
  EXPECT_EQ(Text("Memo4"), "Marry");
  EXPECT_EQ(Text("Label9"), "Black has no komi");

  // Black takes a stone in the corner; the first two moves are made by keys.
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Return, Qt::Key_Left, Qt::Key_Enter}) {
    // Right and Return put Black on B9; Left and Enter put White on A9.
    QTest::keyClick(form->windowHandle(), key);
  }
  EXPECT_EQ(StoneOn("B9"), Black);
  EXPECT_EQ(StoneOn("A9"), White);
  // A9 has just two neighbours, B9 and A8. Black's stone on A8 fills the second, so the white
  // stone is taken and counted in Memo3.
  ClickPoints({"A8", "G3"});
  EXPECT_EQ(StoneOn("A9"), Empty);
  EXPECT_EQ(Text("Memo3"), "1");

  OnDialog([](QWidget& dialog) {
    EXPECT_EQ(Find<QLabel>(dialog, "Memo1").text(), "You can not play there.");
    Click(dialog, "BitBtn1");
  });
  ClickPoints({"B9"});

  Click(*form, "SpeedButton15");
  Click(*form, "SpeedButton15");
  EXPECT_FALSE(Find(*form, "GroupBox2").isVisible());
  Click(*form, "SpeedButton13");
  ClickPoints({"G3", "B9"});
  QTest::keyClick(form->windowHandle(), Qt::Key_Backspace);
  EXPECT_EQ(StoneOn("B9"), Black);
  EXPECT_EQ(StoneOn("G3"), Empty);

  QTest::keyClick(form->windowHandle(), Qt::Key_End);
  // With G3 gone, no white stone is left on the board, so all 81 points are Black's.
  EXPECT_EQ(Messages().toStdString(),
            "Black * 81\nWhite * 0\n\nBlack wins by 81 points.\n\nSee you again.");
  Click(*form, "SpeedButton13");
  EXPECT_TRUE(Find(*form, "Image6").isVisible());
  EXPECT_EQ(StoneOn("B9"), Empty);
}

TEST_F(Window, GameOverDuringTheJudgementLeavesTheButtonsWorking) {
  Open();
  StartGame({"RadioButton6", "RadioButton4"}, "Bo");
  ClickPoints({"A1"});
  EXPECT_EQ(Text("Memo4"), "Mireta");
  // One click gives a count of 2, because Mireta's reply is already in it.
  EXPECT_EQ(Text("Label7"), "2");

  Click(*form, "SpeedButton17");
  EXPECT_FALSE(Find(*form, "SpeedButton14").isEnabled());
  Find<QAction>(*form, "KTZ").trigger();

  StartGame({}, "");
  EXPECT_EQ(Text("Memo1"), "Bo") << "the dialog keeps its choices";
  ClickPoints({"A1"});
  // Click itself asserts that SpeedButton14, disabled during the judgement, is enabled again.
  Click(*form, "SpeedButton14");
  EXPECT_EQ(Text("Label7"), "0");
}

TEST_F(Window, EachSettingHasOneAnswerWhateverIsClicked) {
  ui::TForm2 dialog(data, nullptr);
  dialog.show();
  for (const char* choice : {"RadioButton1", "RadioButton2", "RadioButton2", "RadioButton1",
                             "RadioButton4", "RadioButton4", "RadioButton7", "RadioButton2"}) {
    Click(dialog, choice);
    EXPECT_TRUE(Find<QRadioButton>(dialog, choice).isChecked()) << choice;
    const auto buttons = dialog.findChildren<QRadioButton*>();
    // Four settings with one answer each make four checked buttons. The repeated choices show that
    // clicking a checked button does not clear it.
    EXPECT_EQ(std::ranges::count_if(buttons, &QRadioButton::isChecked), 4) << choice;
  }
}

TEST_F(Window, AMissingOrDamagedPictureIsNamed) {
  const auto failure = [&]() -> QString {
    try {
      Open();
    } catch (const platform::PictureError& error) {
      return error.what();
    }
    return "";
  };
  QFile::resize(data.filePath("bmp/fav1.bmp"), 5000);
  EXPECT_TRUE(failure().contains("fav1.bmp"));
  // The other picture is still cut short, so this also needs waku.bmp to be named in spite of
  // that.
  data.remove("bmp/waku.bmp");
  EXPECT_TRUE(failure().contains("waku.bmp"));
}

TEST(BoardGeometry, TheMouseKeepsItsPointInTheMarginAndBetweenBands) {
  // Column A takes x from 7 to 46, 47 is a gap, and B starts at 48. Outside a band the old
  // coordinate stays, for each axis on its own: at (-40, 47) the column remains E while the row
  // becomes 8, which gives E8.
  const std::pair<QPoint, const char*> cases[] = {
      {{6, 5}, "E5"},   {{7, 6}, "A9"},     {{46, 45}, "A9"},   {{47, 46}, "E5"},
      {{48, 47}, "B8"}, {{374, 373}, "J1"}, {{375, 374}, "E5"}, {{-40, 47}, "E8"},
  };
  for (const auto& [mouse, point] : cases) {
    EXPECT_EQ(ui::CellUnderMouse(mouse, CentrePoint), At(point)) << mouse.x() << ',' << mouse.y();
  }
}

}  // namespace
}  // namespace marlowin::test
