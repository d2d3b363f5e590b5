/*
 * A text or picture label that can be used like a button, through its signal.
 */
#pragma once

#include <QLabel>

namespace marlowin::platform {

class ClickableLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace marlowin::platform
