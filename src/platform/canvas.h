#pragma once

#include <QImage>
#include <QWidget>

namespace marlowin::platform {

// How a copied pixel is combined with the one that is there.
enum class RasterOp { Copy, Or, And };

// A widget that keeps what is copied onto it. It has one pixel for each pixel of the pictures,
// whatever the screen's scale, and is smoothed only on its way to the screen.
class Canvas : public QWidget {
 public:
  using QWidget::QWidget;

  // Makes the surface as large as `picture`, and copies that onto it.
  void Cover(const QImage& picture);

  void CopyRect(QPoint target, const QImage& picture, QRect source, RasterOp op = RasterOp::Copy);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage surface_;
};

}  // namespace marlowin::platform
