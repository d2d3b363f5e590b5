/*
 * Paints the tall title picture from back to front: sky and stars, moon, three ridges, a board
 * with stones, and the lettering. All measures are in units of a 127 by 348 picture, and the Easel
 * doubles them into pixels. Each layer covers part of the one before, so the order of calls in
 * MakeTitlePicture is the order of depth. Stars and ridges take their shapes from Noise and come
 * out the same on every run.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

#include "art.h"
#include "materials.h"

// A board under the night sky, with a white stone for the moon.

namespace marlowin::art {
namespace {

constexpr QSize Size(127, 348);
constexpr int Scale = 2;  // Sharp on a dense screen too.

void PaintSky(QPainter& painter) {
  // Below 230 the last colour simply continues.
  QLinearGradient sky(0, 0, 0, 230);
  sky.setStops(
      {{0, {9, 20, 46}}, {0.5, {18, 62, 92}}, {0.82, {84, 144, 146}}, {1, {238, 206, 150}}});
  painter.fillRect(QRect({}, Size), sky);

  painter.setPen(Qt::NoPen);
  for (int star = 0; star < 46; ++star) {
    // Whole-number arguments give unrelated values, and each property has its own row of noise.
    // Stars fall between 1 and 125 across and 3 and 147 down.
    const QPointF place(63 + 62 * Noise(star, 11), 75 + 72 * Noise(star, 23));
    const double radius = 0.45 + 0.2 * Noise(star, 37);
    // Stars fade towards the horizon: alpha is 187 at height 3 and 43 at 147, so it stays in
    // range.
    painter.setBrush(QColor(255, 250, 230, qRound(190 - place.y())));
    painter.drawEllipse(place, radius, radius);
  }
}

void PaintMoon(QPainter& painter) {
  constexpr QPointF Centre(78, 132);
  QRadialGradient halo(Centre, 58);
  // The halo is at its strongest out to 20.3 units, which the moon of radius 24 hides; what shows
  // is the fading part.
  halo.setStops(
      {{0.35, {255, 248, 220, 105}}, {0.6, {255, 248, 220, 30}}, {1, {255, 248, 220, 0}}});
  painter.fillRect(QRect({}, Size), halo);
  PaintStone(painter, Centre, 24, White);
}

// Each ridge fades into the mist at its foot.
void PaintRidge(QPainter& painter, double level, double height, QColor tone) {
  QPainterPath ridge(QPointF(0, Size.height()));
  for (int x = 0; x <= Size.width(); ++x) {
    // The absolute value turns smooth noise into sharp valleys. The level also picks the row of
    // noise, so each ridge has its own outline. The rise lies between -0.28 and 1.28, so a ridge
    // can dip a little below its level.
    const double rise = std::abs(Noise(x / 34.0, level)) + 0.22 * Noise(x / 9.0, level + 50) +
                        0.06 * Noise(x / 3.0, level + 90);
    ridge.lineTo(x, level - height * rise);
  }
  // The outline goes down to the lower right corner, and filling closes it along the bottom edge.
  ridge.lineTo(Size.width(), Size.height());

  QLinearGradient mist(0, level - height, 0, level + 30);
  mist.setStops({{0, tone}, {1, tone.lighter(145)}});
  painter.fillPath(ridge, mist);
}

void PaintBoard(QPainter& painter) {
  // The far corner of a board, in units of one line, as seen from a seat beside it.
  const QPolygonF flat({{-0.7, -0.7}, {6, -0.7}, {6, 6}, {-0.7, 6}});
  // The corners match those of `flat` in order. The first, at (36, 240), is the far corner; the
  // other three lie outside the picture, which cuts the board off.
  const QPolygonF seen({{36, 240}, {205, 272}, {130, 440}, {-110, 330}});
  QTransform perspective;
  QTransform::quadToQuad(flat, seen, perspective);

  painter.save();
  // True combines the perspective with the painter's present transform; replacing that would lose
  // the doubling.
  painter.setTransform(perspective, true);
  painter.drawImage(flat.boundingRect(), Wood({320, 320}, Kaya));
  painter.restore();

  painter.setPen(Stroke(Ink, 0.6));
  for (int line = 0; line < 6; ++line) {
    // The end points are mapped, not the painter, so the pen keeps its width of 0.6 from near to
    // far.
    painter.drawLine(perspective.map(QLineF(line, 0, line, 6)));
    painter.drawLine(perspective.map(QLineF(0, line, 6, line)));
  }

  const std::pair<QPointF, Colour> farthestFirst[] = {
      {{1, 1}, White}, {{2, 1}, Black}, {{1, 2}, White}, {{3, 1}, Black}, {{2, 2}, White},
      {{3, 2}, Black}, {{2, 3}, Black}, {{4, 3}, White}, {{3, 4}, Black},
  };
  // Nearer stones come later and may overlap those behind them.
  for (const auto& [point, colour] : farthestFirst) {
    const QPointF centre = perspective.map(point);
    painter.save();
    // The move comes before the flattening, so the place and the lift of 2 units are not squeezed
    // with the stone.
    painter.translate(centre - QPointF(0, 2));
    painter.scale(1, 0.66);
    // Stones grow towards the viewer: the radius is 12.5 at height 265 and 15.5 at 305.
    PlaceStone(painter, {}, 12.5 + (centre.y() - 265) * 0.075, colour);
    painter.restore();
  }
}

void PaintLettering(QPainter& painter) {
  const QColor gold(0xf4, 0xdf, 0xa8);
  painter.setPen(gold);
  painter.setFont(Lettering("Liberation Serif", 26));
  painter.drawText(QRect(0, 24, Size.width(), 34), Qt::AlignCenter, "Marlowin");

  QFont spaced = Lettering("Liberation Serif", 13, QFont::Normal);
  spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  painter.setFont(spaced);
  painter.drawText(QRect(0, 66, Size.width(), 18), Qt::AlignCenter, "9 × 9  GO");

  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(gold, 0.5));
  painter.drawLine(QLineF(34, 61.25, Size.width() - 34, 61.25));
  painter.setPen(QPen(gold.darker(130), 2));
  // The frame runs along the picture's edge, so half of the pen falls outside and one unit shows.
  painter.drawRect(QRect({}, Size));
}

}  // namespace

void MakeTitlePicture(const QDir& data) {
  // The picture needs no clearing, because PaintSky fills all of it.
  QImage picture(Size * Scale, QImage::Format_RGB32);
  Easel painter(picture, Scale);
  PaintSky(painter);
  PaintMoon(painter);
  PaintRidge(painter, 208, 42, {52, 96, 112});
  PaintRidge(painter, 226, 34, {28, 66, 82});
  PaintRidge(painter, 246, 28, {12, 38, 50});
  PaintBoard(painter);
  PaintLettering(painter);
  Save(picture, data.filePath("bmp/fav1.bmp"));
}

}  // namespace marlowin::art
