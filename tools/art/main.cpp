// Draws the game's pictures and synthesises its sounds. The results are kept in data/, so this is
// run only after a change to it:
//
//   cmake --build build --target art

#include <QGuiApplication>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "art.h"

int main(int argc, char** argv) {
  using namespace marlowin::art;

  if (argc != 2) {
    std::cerr << "usage: marlowin-art DATA_DIRECTORY\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication fontProvider(argc, argv);
  try {
    const QDir data(QString::fromLocal8Bit(argv[1]));
    MakeBoardPictures(data);
    MakeTitlePicture(data);
    MakeDialogPictures(data);
    MakeButtonPictures(data);
    MakeSounds(data);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
