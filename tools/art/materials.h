#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include "rules/colour.h"

// What the pictures are made of.

namespace marlowin::art {

inline const QColor Kaya(0xe4, 0xb9, 0x6c);  // The board's wood.
inline const QColor Walnut(0x6b, 0x44, 0x28);
inline const QColor Ink(0x35, 0x26, 0x16);
inline const QColor Paper(0xf6, 0xf1, 0xe4);
inline const QColor Teal(0x00, 0x70, 0x74);
inline const QColor Vermilion(0xc8, 0x3c, 0x28);

// Smooth, repeatable noise between -1 and 1 that changes over about one unit.
double Noise(double x, double y);

// A plank with its grain running down.
QImage Wood(QSize size, QColor tone);

// A rounded stone, lit from the upper left.
void PaintStone(QPainter& painter, QPointF centre, double radius, Colour colour);
void PlaceStone(QPainter& painter, QPointF centre, double radius, Colour colour);  // Both.

QPen Stroke(QColor colour, double width);
QFont Lettering(const QString& family, int pixelSize, QFont::Weight weight = QFont::Bold);

// Smooth edges, and `scale` pixels to the unit.
class Easel : public QPainter {
 public:
  explicit Easel(QImage& picture, double scale = 1);
};

void Save(const QImage& picture, const QString& path);

}  // namespace marlowin::art
