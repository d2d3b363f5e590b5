#include <QTransform>

#include "art.h"
#include "materials.h"

namespace marlowin::art {
namespace {

// A sheet of paper in a mitred walnut frame.
QImage FramedPaper(QSize size, int border) {
  QImage picture = Wood(size, Walnut);
  Easel painter(picture);
  const QRectF outer({}, size);
  const QRectF inner = outer.adjusted(border, border, -border, -border);

  painter.setPen(QPen(QColor(30, 16, 6, 120), 1));
  painter.setBrush(Wood(size.transposed(), Walnut).transformed(QTransform().rotate(90)));
  painter.drawPolygon(
      QPolygonF({outer.topLeft(), outer.topRight(), inner.topRight(), inner.topLeft()}));
  painter.drawPolygon(QPolygonF(
      {outer.bottomLeft(), outer.bottomRight(), inner.bottomRight(), inner.bottomLeft()}));

  painter.setPen(QPen(Kaya, 2));
  painter.setBrush(Paper);
  painter.drawRect(inner);
  painter.setPen(QPen(Paper.darker(116), 1));
  painter.drawRect(inner.adjusted(5.5, 5.5, -5.5, -5.5));
  return picture;
}

void PaintPair(QPainter& painter, QPointF centre, double radius, Colour behind) {
  PlaceStone(painter, centre - QPointF(0.8, 0.3) * radius, radius, behind);
  PlaceStone(painter, centre + QPointF(0.8, 0.3) * radius, radius, Other(behind));
}

// With a pair of stones at `left`, and another opposite it, where the dialog has no controls.
QImage Backdrop(QSize size, int border, QPointF left, double radius) {
  QImage picture = FramedPaper(size, border);
  Easel painter(picture);
  PaintPair(painter, left, radius, White);
  PaintPair(painter, {size.width() - left.x(), left.y()}, radius, Black);
  return picture;
}

// The colour of the corner is transparent on the button, and is close to the button's own so that
// the blended edge does not show.
QImage Tick() {
  QImage picture(44, 44, QImage::Format_RGB32);
  picture.fill(QColor(0xe6, 0xec, 0xe6));
  Easel painter(picture);
  painter.setPen(Stroke(Teal, 7));
  painter.drawPolyline(QPolygonF({{7, 24}, {17, 35}, {36, 9}}));
  return picture;
}

}  // namespace

void MakeDialogPictures(const QDir& data) {
  Save(Backdrop({630, 452}, 16, {104, 144}, 19), data.filePath("bmp/waku.bmp"));
  Save(Backdrop({399, 170}, 10, {62, 124}, 13), data.filePath("bmp/mymese.bmp"));
  Save(Tick(), data.filePath("bmp/Ok.bmp"));
}

}  // namespace marlowin::art
