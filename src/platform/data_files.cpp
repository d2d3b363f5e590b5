/*
 * Finds the program's files and loads its pictures, turning any failure to read or decode one into
 * a single kind of error. Data may come from the working directory, but files for the desktop are
 * taken from the program's own.
 */
#include "platform/data_files.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>
#include <QtEndian>

namespace marlowin::platform {
namespace {

QDir ProgramDirectory() { return {QCoreApplication::applicationDirPath()}; }

// Qt would fill the missing rows in silently. A bitmap states its length after its two letters.
bool IsCutShort(const QByteArray& bitmap) {
  constexpr int LengthOffset = 2;
  // The size is tested first, so that the four length bytes are read only if they are there.
  return bitmap.size() < LengthOffset + qsizetype{sizeof(quint32)} ||
         bitmap.size() < qFromLittleEndian<quint32>(bitmap.constData() + LengthOffset);
}

}  // namespace

QDir FindDataDirectory() {
  const QDir working = QDir::current();
  return working.exists("bmp/GoBan9.bmp") ? working : ProgramDirectory();
}

QImage LoadPicture(const QDir& dataDirectory, const QString& name) {
  QFile file(dataDirectory.absoluteFilePath("bmp/" + name));
  // A file that cannot be opened gives no bytes, which counts as cut short and so ends in the same
  // error.
  const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  QImage picture;
  if (IsCutShort(bytes) || !picture.loadFromData(bytes, "BMP")) {
    const QString path = QDir::toNativeSeparators(file.fileName());
    throw PictureError("The picture " + path.toStdString() + " is missing or damaged.");
  }
  return picture.convertToFormat(QImage::Format_RGB32);
}

void OpenProgramFile(const QString& name) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(ProgramDirectory().filePath(name)));
}

}  // namespace marlowin::platform
