#include "ui/board_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/board_geometry.h"
#include "ui/board_marks.h"

namespace marlowin::ui {

void BoardBox::SetPictures(const QImage& board, const QImage& stoneSprites) {
  board_ = board;
  stoneSprites_ = stoneSprites;
  resize(board.size() + QSize(1, 1));
  Cover(board);
}

void BoardBox::Show(const BoardPicture& picture) {
  for (const Cell point : BoardPoints) {
    if (picture[point] == shown_[point]) continue;
    ErasePoint(point);
    if (IsStone(picture[point].stone)) DrawStone(point, picture[point].stone);
  }
  shown_ = picture;
}

void BoardBox::ErasePoint(Cell point) {
  CopyRect(SquareOf(point).topLeft(), board_, SquareOf(point));
}

// The sheet has Black above White, and each stone's mask left of its picture. Both hold the stone;
// round it the picture is black and the mask white, so OR and then AND leave the wood as it was.
void BoardBox::DrawStone(Cell point, Colour colour) {
  const QRect mask(0, colour == Black ? 0 : PointPitch, PointPitch, PointPitch);
  const QPoint corner = SquareOf(point).topLeft();
  CopyRect(corner, stoneSprites_, mask.translated(PointPitch, 0), platform::RasterOp::Or);
  CopyRect(corner, stoneSprites_, mask, platform::RasterOp::And);
}

void BoardBox::paintEvent(QPaintEvent* event) {
  Canvas::paintEvent(event);
  QPainter painter(this);
  for (const Cell point : BoardPoints) {
    if (event->rect().intersects(SquareOf(point))) {
      PaintMarks(painter, CellToPixel(point), shown_[point]);
    }
  }
}

void BoardBox::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(event->pos()); }

void BoardBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit leftButtonPressed();
}

}  // namespace marlowin::ui
