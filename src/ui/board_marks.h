#pragma once

#include <QPainter>
#include <QPoint>

#include "game/board_picture.h"

namespace marlowin::ui {

// All that a point shows besides its stone. It stays inside the point's square.
void PaintMarks(QPainter& painter, QPoint centre, const PointLook& look);

}  // namespace marlowin::ui
