#pragma once

#include <QImage>

#include "game/board_picture.h"
#include "platform/canvas.h"

namespace marlowin::ui {

// The board. Wood and stones are copied onto the canvas point by point as they change; the marks
// are painted over them at the screen's own resolution.
class BoardBox : public platform::Canvas {
  Q_OBJECT

 public:
  using Canvas::Canvas;

  void SetPictures(const QImage& board, const QImage& stoneSprites);
  void Show(const BoardPicture& picture);

 signals:
  void mouseMoved(QPoint position);
  void leftButtonPressed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void ErasePoint(Cell point);
  void DrawStone(Cell point, Colour colour);

  QImage board_;
  QImage stoneSprites_;
  BoardPicture shown_{};
};

}  // namespace marlowin::ui
