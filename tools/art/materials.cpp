/*
 * Supplies the wood, stones, pens, lettering and file saving that the picture makers share.
 * Everything irregular comes from Noise, which blends hashed values at whole-number positions, so
 * the same code gives the same picture on every run. Grain adds several layers of that noise, and
 * Wood turns the sum into small shifts of a base colour.
 */
#include "materials.h"

#include <QDir>
#include <QFileInfo>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace marlowin::art {
namespace {

double LatticeValue(int x, int y) {
  // Unsigned arithmetic wraps round, so negative coordinates are as good as positive ones.
  std::uint32_t hash = x * 0x9e3779b1U + y * 0x85ebca77U;
  hash = (hash ^ (hash >> 15)) * 0x2c1b3c6dU;
  hash = (hash ^ (hash >> 12)) * 0x297a2d39U;
  // The top 24 bits become a number from -1 up to just below 1: 0 gives -1, and 2^23 gives 0.
  return (hash >> 8) / double{1 << 23} - 1;
}

// Runs from 0 to 1 with no slope at either end, so neighbouring cells of noise meet without a
// crease. For instance, 0.25 becomes about 0.16.
double Ease(double t) { return t * t * (3 - 2 * t); }

// Broad bands, growth rings that wander a little, and fine pores.
double Grain(double x, double y) {
  const double across = x + 5 * Noise(x / 90, y / 170) + 1.2 * Noise(x / 23, y / 60);
  // The cube narrows the peaks into thin rings. Its mean is about 0.31, so taking off 0.3 below
  // hardly changes the overall tone.
  const double rings = std::pow(0.5 + 0.5 * std::sin(across * 0.85 + 4 * Noise(across / 19, 7)), 3);
  return 0.5 * Noise(across / 48, y / 600) + 0.35 * Noise(across / 5, y / 240) +
         0.25 * Noise(x / 1.2, y / 11) - 0.6 * (rings - 0.3);
}

void FillDisc(QPainter& painter, QPointF centre, double radius, const QBrush& brush) {
  // The pen and brush stay changed afterwards, so a caller must set its own again after painting a
  // stone.
  painter.setPen(Qt::NoPen);
  painter.setBrush(brush);
  painter.drawEllipse(centre, radius, radius);
}

void PaintShadow(QPainter& painter, QPointF centre, double radius) {
  const QPointF middle = centre + QPointF(0.08, 0.12) * radius;
  QRadialGradient shadow(middle, radius * 1.14);
  // Full darkness ends at 0.855 of the stone's radius, under the stone; only the fading rim shows.
  shadow.setStops({{0.75, {30, 18, 5, 130}}, {1, {30, 18, 5, 0}}});
  FillDisc(painter, middle, radius * 1.14, shadow);
}

}  // namespace

double Noise(double x, double y) {
  // Rounding down, not towards zero, keeps the fraction between 0 and 1: -0.3 gives cell -1 and
  // fraction 0.7.
  const int left = static_cast<int>(std::floor(x));
  const int top = static_cast<int>(std::floor(y));
  const auto along = [&](int row) {
    return std::lerp(LatticeValue(left, row), LatticeValue(left + 1, row), Ease(x - left));
  };
  return std::lerp(along(top), along(top + 1), Ease(y - top));
}

QImage Wood(QSize size, QColor tone) {
  QImage plank(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const double grain = Grain(x, y);
      const auto shade = [&](int channel, int depth) {
        // Grain stays between about -1.52 and 1.28, so blue, at depth 14, falls by at most 21 or
        // rises by 18. The clamp guards very dark or light tones.
        return std::clamp(channel + qRound(depth * grain), 0, 255);
      };
      plank.setPixel(x, y,
                     qRgb(shade(tone.red(), 10), shade(tone.green(), 13), shade(tone.blue(), 14)));
    }
  }
  return plank;
}

void PaintStone(QPainter& painter, QPointF centre, double radius, Colour colour) {
  // The third argument is the focal point, which puts the highlight at the upper left.
  QRadialGradient body(centre, radius, centre - QPointF(0.4, 0.45) * radius);
  if (colour == Black) {
    body.setStops(
        {{0, {118, 122, 128}}, {0.2, {72, 75, 80}}, {0.55, {28, 29, 32}}, {1, {8, 8, 10}}});
  } else {
    body.setStops({{0, Qt::white},
                   {0.5, {248, 247, 242}},
                   {0.82, {226, 224, 216}},
                   {0.95, {196, 193, 184}},
                   {1, {150, 144, 130}}});
  }
  FillDisc(painter, centre, radius, body);
}

void PlaceStone(QPainter& painter, QPointF centre, double radius, Colour colour) {
  PaintShadow(painter, centre, radius);
  PaintStone(painter, centre, radius, colour);
}

QPen Stroke(QColor colour, double width) {
  return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

QFont Lettering(const QString& family, int pixelSize, QFont::Weight weight) {
  QFont font(family);
  // A size in pixels does not depend on the screen's resolution, as one in points would.
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

Easel::Easel(QImage& picture, double scale) : QPainter(&picture) {
  setRenderHints(Antialiasing | SmoothPixmapTransform);
  // The parameter hides the function of the same name, hence the qualified call.
  QPainter::scale(scale, scale);
}

void Save(const QImage& picture, const QString& path) {
  // The missing directories are made first, since QImage::save does not create them. The file's
  // suffix chooses the format.
  if (!QDir().mkpath(QFileInfo(path).path()) || !picture.save(path)) {
    throw std::runtime_error("Cannot write " + path.toStdString());
  }
}

}  // namespace marlowin::art
