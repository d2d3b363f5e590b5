#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <stdexcept>

namespace marlowin::platform {

// The working directory if it holds the board picture; otherwise the program's own.
QDir FindDataDirectory();

// Its text names the file.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads `name` from the folder bmp. Throws `PictureError` if it is missing or damaged.
QImage LoadPicture(const QDir& dataDirectory, const QString& name);

// Hands a file from the program's directory to the desktop, which may or may not open it.
void OpenProgramFile(const QString& name);

}  // namespace marlowin::platform
