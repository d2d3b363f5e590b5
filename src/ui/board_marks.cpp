#include "ui/board_marks.h"

#include <QFont>

// Each mark is drawn round the origin, which is the upper left corner of the point's own pixel.

namespace marlowin::ui {
namespace {

// Lines run through the middle of their pixels.
constexpr QPointF Middle(0.5, 0.5);

QColor ContrastTo(Colour stone) { return stone == Black ? Qt::white : Qt::black; }

void SetOutline(QPainter& painter, const QColor& colour, qreal width) {
  painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
}

// The size is in points, but is turned into pixels here so that the text fits a stone on any
// screen. The baseline is set likewise, whichever of the faces is at hand.
void DrawText(QPainter& painter, QPoint corner, int size, const QColor& colour,
              const QString& text) {
  constexpr qreal PixelsPerPoint = 96.0 / 72;
  constexpr qreal Ascent = 0.84;
  QFont font(QStringList{"MS Mincho", "Liberation Serif", "Times New Roman"});
  font.setPixelSize(qRound(size * PixelsPerPoint));
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(corner + QPoint(0, qRound(font.pixelSize() * Ascent)), text);
}

void DrawMoveNumber(QPainter& painter, int number, Colour stone) {
  const QString text = QString::number(number);
  if (number < 10) {
    DrawText(painter, {stone == Black ? -9 : -8, -18}, 28, ContrastTo(stone), text);
  } else if (number < 100) {
    DrawText(painter, {-15, -16}, 24, ContrastTo(stone), text);
  } else {
    DrawText(painter, {-11, -8}, 13, ContrastTo(stone), text);
  }
}

// A white dot looks larger than a black one, so it is a pixel smaller.
void DrawLastMoveDot(QPainter& painter, Colour stone) {
  const int diameter = stone == Black ? 10 : 11;
  painter.setPen(Qt::NoPen);
  painter.setBrush(ContrastTo(stone));
  painter.drawEllipse(QRect(-5, -5, diameter, diameter));
}

void DrawCross(QPainter& painter, Colour stone) {
  SetOutline(painter, ContrastTo(stone), 1.5);
  painter.drawLine(Middle + QPointF(-6, -6), Middle + QPointF(6, 6));
  painter.drawLine(Middle + QPointF(6, -6), Middle + QPointF(-6, 6));
}

void DrawTerritory(QPainter& painter, const QColor& colour) {
  painter.fillRect(QRect(-3, -3, 6, 6), colour);
}

void DrawInfluence(QPainter& painter, const QColor& colour) {
  SetOutline(painter, colour, 1.25);
  painter.drawEllipse(Middle, 8, 8);
}

void DrawVerdict(QPainter& painter, const PointLook& look) {
  switch (look.verdict) {
    case Verdict::None:
      return;
    case Verdict::Dead:
      return DrawCross(painter, look.stone);
    case Verdict::Unsettled:
      return DrawText(painter, {-5, -12}, 18, look.stone == Black ? Qt::cyan : Qt::red, "?");
    case Verdict::BlackPoint:
      return DrawTerritory(painter, Qt::green);
    case Verdict::WhitePoint:
      return DrawTerritory(painter, Qt::magenta);
    case Verdict::BlackInfluence:
      return DrawInfluence(painter, Qt::blue);
    case Verdict::WhiteInfluence:
      return DrawInfluence(painter, Qt::red);
  }
}

// A green that shows on the wood and on both stones.
void DrawCursorFrame(QPainter& painter) {
  SetOutline(painter, QColor(0, 150, 40), 2);
  painter.drawRect(QRectF(-9, -9, 19, 19));
}

}  // namespace

void PaintMarks(QPainter& painter, QPoint centre, const PointLook& look) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(centre);
  DrawVerdict(painter, look);
  if (look.moveNumber != 0) DrawMoveNumber(painter, look.moveNumber, look.stone);
  if (look.isLastMove) DrawLastMoveDot(painter, look.stone);
  if (look.hasCursor) DrawCursorFrame(painter);
  painter.restore();
}

}  // namespace marlowin::ui
