/*
 * Starts the program: it sets the appearance, finds the data, builds the engine and then the
 * window on top of it, and runs the event loop.
 */
#include <QApplication>
#include <QMessageBox>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "game/built_in_engine.h"
#include "platform/data_files.h"
#include "ui/Unit1.h"
#include "ui/appearance.h"

int main(int argc, char** argv) {
  using namespace marlowin;

  const QApplication application(argc, argv);
  ui::UseFixedAppearance();
  try {
    const QDir dataDirectory = platform::FindDataDirectory();
    const auto seed = std::chrono::system_clock::now().time_since_epoch().count();
    // Declared before the window, which keeps using it by reference, so it is also destroyed after
    // it.
    BuiltInEngine engine(dataDirectory.filesystemAbsolutePath(), seed);
    ui::TForm1 window(dataDirectory, engine);
    window.show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    // The application object lives outside the try block, so a message box can still be shown
    // after the window and engine are gone.
    QMessageBox::critical(nullptr, "Marlowin", error.what());
    return EXIT_FAILURE;
  }
}
