/*
 * Keeps a picture in memory, changes it by copying rectangles onto it, and paints the widget from
 * it whenever Qt asks.
 */
#include "platform/canvas.h"

#include <QPainter>

namespace marlowin::platform {
namespace {

QPainter::CompositionMode ModeOf(RasterOp op) {
  // These work on the bits of the colours: with Or, black in the source leaves the surface as it
  // was; with And, white does.
  if (op == RasterOp::Or) return QPainter::RasterOp_SourceOrDestination;
  if (op == RasterOp::And) return QPainter::RasterOp_SourceAndDestination;
  return QPainter::CompositionMode_Source;
}

}  // namespace

void Canvas::Cover(const QImage& picture) {
  surface_ = picture.convertToFormat(QImage::Format_RGB32);
  update();
}

void Canvas::CopyRect(QPoint target, const QImage& picture, QRect source, RasterOp op) {
  QPainter painter(&surface_);
  painter.setCompositionMode(ModeOf(op));
  painter.drawImage(target, picture, source);
  // Only the part that changed is painted again.
  update(QRect(target, source.size()));
}

void Canvas::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QPoint(), surface_);
}

}  // namespace marlowin::platform
