/*
 * Gives the windows a common look, whatever the desktop's settings: fixed style, palette and font,
 * centred placement, and button glyphs with a transparent background.
 */
#include "ui/appearance.h"

#include <QApplication>
#include <QBitmap>
#include <QScreen>

#include "platform/data_files.h"

namespace marlowin::ui {

void UseFixedAppearance() {
  QApplication::setStyle("Fusion");

  const QColor face(0xee, 0xea, 0xe0);
  QPalette palette(face, face);
  palette.setColor(QPalette::Highlight, Qt::darkCyan);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
  QApplication::setPalette(palette);

  QFont font(QStringList{"Liberation Sans", "Arial"});
  font.setPixelSize(12);
  QApplication::setFont(font);
}

void CentreOnScreen(QWidget& window, QPoint shift) {
  // The window's own rectangle starts at (0, 0), so its centre is half its size. A shift of (-42,
  // 0) lands 42 pixels left of the middle.
  window.move(window.screen()->geometry().center() - window.rect().center() + shift);
}

QIcon LoadGlyph(const QDir& dataDirectory, const QString& name) {
  const QImage picture = platform::LoadPicture(dataDirectory, name);
  QPixmap glyph = QPixmap::fromImage(picture);
  // Pixels of exactly the corner's colour become transparent wherever they lie, also inside the
  // glyph.
  glyph.setMask(glyph.createMaskFromColor(picture.pixelColor(0, picture.height() - 1)));
  return glyph;
}

}  // namespace marlowin::ui
