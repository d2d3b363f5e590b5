/*
 * Draws the pictures for the window's buttons and small icons and saves them as PNG, which keeps
 * their clear background. Each emblem is a function that paints round the origin, so the same kind
 * of function serves both Icon, which centres it in a 32-unit square, and Button, which sets it
 * above a caption. MakeButtonPictures pairs captions with emblems and derives the file names.
 * Later strokes cover earlier ones, so the order inside an emblem matters.
 */
#include <QPainterPath>

#include "art.h"
#include "materials.h"

// Each emblem is painted round the origin, and reaches about 16 units from it.

namespace marlowin::art {
namespace {

constexpr int Scale = 2;  // Sharp on a dense screen too.

using Emblem = void (*)(QPainter&);

void Outline(QPainter& painter, const QPainterPath& path, QColor colour, double width) {
  // strokePath takes its pen as an argument and leaves the painter's own pen alone.
  painter.strokePath(path, Stroke(colour, width));
}

QPainterPath Through(const QList<QPointF>& points) {
  QPainterPath path;
  // The path stays open, so a stroke does not join the last point to the first.
  path.addPolygon(points);
  return path;
}

QPainterPath Circle(QPointF centre, double radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

// Three lines each way, `pitch` apart.
void SmallBoard(QPainter& painter, double pitch) {
  // The lines end one pitch from the centre, which leaves a margin of 0.6 pitch. A pitch of 9.5
  // gives a board 30.4 units wide.
  const double half = 1.6 * pitch;
  painter.setPen(Stroke(Walnut, 0.8));
  painter.setBrush(Wood({64, 64}, Kaya));
  painter.drawRoundedRect(QRectF(-half, -half, 2 * half, 2 * half), 2.5, 2.5);
  painter.setPen(Stroke(Walnut, 0.7));
  for (const double line : {-pitch, 0.0, pitch}) {
    painter.drawLine(QLineF(line, -pitch, line, pitch));
    painter.drawLine(QLineF(-pitch, line, pitch, line));
  }
}

void ReturnArrow(QPainter& painter) {
  QPainterPath turn(QPointF(-11, -5));
  turn.lineTo(4, -5);
  // Angles count anticlockwise from three o'clock. The arc has its centre at (4, 3.5) and radius
  // 8.5, so it starts at (4, -5), where the line ended, and turns clockwise through the right to
  // (4, 12).
  turn.arcTo(QRectF(-4.5, -5, 17, 17), 90, -180);
  turn.lineTo(-4, 12);
  Outline(painter, turn, Teal, 4);
  Outline(painter, Through({{-5, -12}, {-12, -5}, {-5, 2}}), Teal, 4);
}

void Pass(QPainter& painter) {
  Outline(painter, Through({{-11, -10}, {-1, 0}, {-11, 10}}), Teal, 4);
  Outline(painter, Through({{2, -10}, {12, 0}, {2, 10}}), Teal, 4);
}

void WhiteFlag(QPainter& painter) {
  QPainterPath cloth(QPointF(-9, -12));
  cloth.cubicTo(-1, -17, 5, -7, 14, -12);
  cloth.lineTo(14, 3);
  cloth.cubicTo(5, 8, -1, -2, -9, 3);
  painter.fillPath(cloth, Qt::white);
  Outline(painter, cloth, Teal, 1.5);
  // The cloth's path is open along the pole: filling closes it, but its outline has no left edge.
  // The pole, painted last, covers that place.
  Outline(painter, Through({{-10, -14}, {-10, 14}}), Walnut, 2.8);
}

void Scales(QPainter& painter) {
  Outline(painter, Through({{0, -14}, {0, 13}}), Walnut, 2.2);
  Outline(painter, Through({{-6, 14}, {6, 14}}), Walnut, 2.6);
  // Y grows downwards, so the left end of the beam, with Black's pan, hangs lower.
  Outline(painter, Through({{-13, -8}, {13, -12}}), Walnut, 2.2);
  for (const auto& [hook, colour] : {std::pair(QPointF(-13, -8), Black), {{13, -12}, White}}) {
    const QPointF left = hook + QPointF(-8, 15);
    const QPointF right = hook + QPointF(8, 15);
    Outline(painter, Through({left, hook, right}), Walnut, 0.7);
    // The stone's lowest point is 14.7 below the hook and the pan is at 15. The pan is drawn
    // afterwards, so its thick line overlaps the stone's foot and the stone seems to rest in it.
    PlaceStone(painter, hook + QPointF(0, 9.5), 5.2, colour);
    Outline(painter, Through({left, right}), Teal, 2.4);
  }
}

void Lamp(QPainter& painter) {
  QPainterPath bulb(QPointF(-4, 8));
  // The arc runs clockwise over the top from lower left to lower right, 270 degrees in all. arcTo
  // adds the straight piece from (-4, 8) to the arc's start.
  bulb.arcTo(QRectF(-9, -12, 18, 18), 225, -270);
  bulb.lineTo(4, 8);
  bulb.closeSubpath();
  painter.fillPath(bulb, QColor(0xff, 0xd8, 0x54));
  Outline(painter, bulb, Walnut, 1.4);
  Outline(painter, Through({{-3.5, 11}, {3.5, 11}}), Walnut, 2);
  Outline(painter, Through({{-2, 14}, {2, 14}}), Walnut, 2);
  for (const double side : {-1, 1}) {
    Outline(painter, Through({{12.5 * side, -3}, {16.5 * side, -3}}), Kaya.darker(115), 1.8);
    Outline(painter, Through({{10.5 * side, -11}, {13.5 * side, -13.5}}), Kaya.darker(115), 1.8);
  }
}

void Cross(QPainter& painter, QPointF centre, double reach, QColor colour, double width) {
  // A negative side gives the diagonal from upper right to lower left, a positive one the other.
  for (const double side : {-reach, reach}) {
    const QPointF arm(side, reach);
    Outline(painter, Through({centre - arm, centre + arm}), colour, width);
  }
}

void End(QPainter& painter) {
  painter.fillPath(Circle({}, 13.5), Vermilion);
  Cross(painter, {}, 5, Qt::white, 3.2);
}

void Arrange(QPainter& painter) {
  SmallBoard(painter, 9.5);
  PlaceStone(painter, {-9.5, 0}, 4.6, Black);
  PlaceStone(painter, {0, 0}, 4.6, Black);
  PlaceStone(painter, {0, 9.5}, 4.6, Black);
  PlaceStone(painter, {10, -7}, 8, White);
  Cross(painter, {10, -7}, 3, Vermilion, 1.8);
}

void Correct(QPainter& painter) {
  // The shift makes room for the stone, which ends up at (-11, 9). It is not undone here; Button
  // restores the painter after the emblem.
  painter.translate(6, 0);
  ReturnArrow(painter);
  PlaceStone(painter, {-17, 9}, 6.5, Black);
}

void Complete(QPainter& painter) {
  painter.fillPath(Circle({}, 13.5), Teal);
  Outline(painter, Through({{-6.5, 0.5}, {-2, 5.5}, {6.5, -5}}), Qt::white, 3.2);
}

void Recalculate(QPainter& painter) {
  const QRectF ring(-11.5, -11.5, 23, 23);
  for (int half = 0; half < 2; ++half) {
    QPainterPath arc;
    // Without this move, arcTo would draw a line from the origin to the ring.
    arc.arcMoveTo(ring, 168);
    arc.arcTo(ring, 168, -135);
    Outline(painter, arc, Teal, 3.4);
    Outline(painter, Through({{3.5, -4.5}, {11.5, -4.5}, {11.5, -12.5}}), Teal, 3.2);
    // Each arc spans 135 degrees, so two gaps of 45 remain. The second half turn brings the
    // painter back to where it began.
    painter.rotate(180);
  }
}

void NewGame(QPainter& painter) {
  // This emblem is larger than the rest, for a larger button: the board is 48 units wide. Stones
  // 14.6 across fit a pitch of 15 without touching.
  SmallBoard(painter, 15);
  PlaceStone(painter, {0, 0}, 7.3, Black);
  PlaceStone(painter, {15, -15}, 7.3, Black);
  PlaceStone(painter, {-15, 0}, 7.3, White);
  PlaceStone(painter, {0, 15}, 7.3, White);
}

void Clock(QPainter& painter) {
  painter.fillPath(Circle({}, 11), Qt::white);
  Outline(painter, Circle({}, 11), Teal, 2.4);
  Outline(painter, Through({{0, -6.5}, {0, 0}, {5, 2.5}}), Ink, 1.8);
}

// Prisoners are kept in the lid of the bowl.
void Lid(QPainter& painter, Colour prisoners) {
  painter.fillPath(Circle({}, 14), Walnut);
  painter.fillPath(Circle({}, 12), Kaya.darker(112));
  for (const QPointF place : {QPointF(0, -5.3), {-5, 3.2}, {5, 3.2}}) {
    PlaceStone(painter, place, 5, prisoners);
  }
}

void NumberedStone(QPainter& painter) {
  // There is no shadow here: at this radius it would reach 18.9 units down, past the icon's edge
  // at 16.
  PaintStone(painter, {}, 15, Black);
  painter.setPen(Qt::white);
  painter.setFont(Lettering("Liberation Sans", 19));
  painter.drawText(QRectF(-15, -15, 30, 30), Qt::AlignCenter, "1");
}

QImage Blank(QSize size) {
  QImage picture(size * Scale, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it must be cleared before painting.
  picture.fill(Qt::transparent);
  return picture;
}

QImage Icon(Emblem emblem) {
  QImage picture = Blank({32, 32});
  Easel painter(picture, Scale);
  painter.translate(16, 16);
  emblem(painter);
  return picture;
}

// The emblem above its caption. A long caption is condensed to fit.
QImage Button(QSize size, Emblem emblem, const QString& caption) {
  constexpr int CaptionHeight = 16;
  QImage picture = Blank(size);
  Easel painter(picture, Scale);

  // An emblem may leave the painter moved, as Correct does. The caption has to start again from
  // the button's own corner.
  painter.save();
  // On a button of 58 by 53 the origin is at (29, 19.5). An emblem reaching 16 units then ends at
  // 35.5, above the caption's strip, which starts at 37.
  painter.translate(size.width() / 2.0, (size.height() - CaptionHeight) / 2.0 + 1);
  emblem(painter);
  painter.restore();

  painter.setPen(Ink);
  painter.setFont(Lettering("Liberation Sans", 12));
  const double width = painter.fontMetrics().horizontalAdvance(caption);
  painter.translate(size.width() / 2.0, size.height() - 4);
  // A caption 70 units wide on a 58-unit button is scaled by 56 / 70 = 0.8; a short one keeps its
  // width. The text is placed at half its unscaled width because the scale applies to that too.
  painter.scale(std::min(1.0, (size.width() - 2) / width), 1);
  painter.drawText(QPointF(-width / 2, 0), caption);
  return picture;
}

}  // namespace

void MakeButtonPictures(const QDir& data) {
  const auto save = [&](const QString& name, const QImage& picture) {
    Save(picture, data.filePath("buttons/" + name + ".png"));
  };

  const std::pair<QString, Emblem> sideButtons[] = {
      {"Back", ReturnArrow},         {"Pass", Pass},       {"Resign", WhiteFlag},
      {"Position", Scales},          {"Hint", Lamp},       {"End", End},
      {"Arrange", Arrange},          {"Correct", Correct}, {"Complete", Complete},
      {"Re-calculate", Recalculate},
  };
  for (const auto& [caption, emblem] : sideButtons) {
    // The file is named after the caption in lower case, so a changed caption also changes the
    // file name.
    save(caption.toLower(), Button({58, 53}, emblem, caption));
  }
  save("new-game", Button({73, 73}, NewGame, "New game"));

  // With radius 12.5 the shadow reaches 15.75 units down, just inside the icon's 16.
  save("black", Icon([](QPainter& painter) { PlaceStone(painter, {}, 12.5, Black); }));
  save("white", Icon([](QPainter& painter) { PlaceStone(painter, {}, 12.5, White); }));
  // The lid holds the opponent's stones, so the colour is the opposite of the one in the name.
  save("taken-by-black", Icon([](QPainter& painter) { Lid(painter, White); }));
  save("taken-by-white", Icon([](QPainter& painter) { Lid(painter, Black); }));
  save("clock", Icon(Clock));
  save("numbers", Icon(NumberedStone));
}

}  // namespace marlowin::art
