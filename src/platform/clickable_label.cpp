/*
 * Emits `clicked` as soon as the left button goes down; other buttons do nothing.
 */
#include "platform/clickable_label.h"

#include <QMouseEvent>

namespace marlowin::platform {

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
}

}  // namespace marlowin::platform
