/*
 * Paints the empty board and the sheet of stone sprites, and saves both as bitmaps. Positions come
 * from the same CellToPixel and PointPitch that the window's geometry uses, so the drawn lines
 * fall where the program puts its points. Board lays down wood, then the grid, then the bevel;
 * PaintSprite paints one stone on a tile of wood colour and copies it twice into the sheet.
 */
#include <QLineF>

#include "art.h"
#include "materials.h"
#include "ui/board_geometry.h"

namespace marlowin::art {
namespace {

using ui::CellToPixel;
using ui::PointPitch;

// Lines run through the middle of their pixels.
constexpr QPointF Middle(0.5, 0.5);

void PaintGrid(QPainter& painter) {
  painter.setPen(QPen(QColor(0x4a, 0x34, 0x1a), 1));
  const auto at = [](int x, int y) { return CellToPixel(CellAt(x, y)) + Middle; };
  for (int line = FirstLine; line <= FarFirstLine; ++line) {
    painter.drawLine(at(line, FirstLine), at(line, FarFirstLine));
    painter.drawLine(at(FirstLine, line), at(FarFirstLine, line));
  }
  painter.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  // The corners lie on pixel boundaries, so the two-pixel pen fills whole pixels. If the first
  // line runs through pixel 26, its frame fills 25 and 26, one pixel outwards from the grid.
  painter.drawRect(
      QRectF(at(FirstLine, FirstLine) - Middle, at(FarFirstLine, FarFirstLine) + Middle));

  painter.setPen(Qt::NoPen);
  painter.setBrush(Ink);
  painter.drawEllipse(at(CentreLine, CentreLine), 3.6, 3.6);
  for (const int x : {ThirdLine, FarThirdLine}) {
    for (const int y : {ThirdLine, FarThirdLine}) painter.drawEllipse(at(x, y), 3.6, 3.6);
  }
}

void PaintBevel(QPainter& painter, QSize size) {
  // The outermost ring is dark all round. The next three are light above and left, with alpha 130,
  // 80 and 30, and dark below and right, with 102, 64 and 26. A fifth ring would make the alpha
  // negative.
  for (int inset = 0; inset < 4; ++inset) {
    const QRectF edge = QRectF({}, size).adjusted(inset, inset, -inset - 1, -inset - 1);
    const QRectF line = edge.translated(Middle);
    painter.setPen(inset == 0 ? QColor(70, 42, 12, 200) : QColor(255, 244, 214, 180 - 50 * inset));
    painter.drawPolyline(QPolygonF({line.bottomLeft(), line.topLeft(), line.topRight()}));
    painter.setPen(QColor(70, 42, 12, inset == 0 ? 220 : 140 - 38 * inset));
    painter.drawPolyline(QPolygonF({line.bottomLeft(), line.bottomRight(), line.topRight()}));
  }
}

QImage Board() {
  // Adding the first point's offset to the last point makes the far margins equal to the near
  // ones. The sum is the index of the last pixel, hence one more for the size.
  const QPoint farCorner = CellToPixel(LastPoint) + ui::UpperLeftPixel;
  QImage board = Wood({farCorner.x() + 1, farCorner.y() + 1}, Kaya);
  Easel painter(board);
  PaintGrid(painter);
  PaintBevel(painter, board.size());
  return board;
}

// A sprite's pixel is either drawn or not. So that the edge is smooth all the same, the stone is
// painted on the colour of the wood, and its blended rim is kept with it.
void PaintSprite(QImage& sheet, Colour colour) {
  constexpr double Radius = 19.3;
  constexpr QPointF Centre(PointPitch / 2.0, PointPitch / 2.0);
  constexpr QPointF ShadowCentre = Centre + QPointF(0.7, 0.9);

  QImage tile(PointPitch, PointPitch, QImage::Format_RGB32);
  tile.fill(Kaya);
  {
    // The inner block ends the painter before the tile's pixels are read.
    Easel painter(tile);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(50, 30, 8, 105));
    painter.drawEllipse(ShadowCentre, Radius, Radius);
    PaintStone(painter, Centre, Radius, colour);
  }

  const int top = colour == Black ? 0 : PointPitch;
  for (int y = 0; y < PointPitch; ++y) {
    for (int x = 0; x < PointPitch; ++x) {
      const auto distanceTo = [&](QPointF to) {
        return QLineF(QPoint(x, y) + Middle, to).length();
      };
      // The allowance keeps rim pixels that the stone covers in part: a centre 19.6 away from the
      // stone's is drawn, one 19.7 away is not, unless the shadow reaches it.
      const bool drawn =
          distanceTo(Centre) < Radius + 0.35 || distanceTo(ShadowCentre) < Radius + 0.2;
      // The left copy has a white ground and the right one a black ground. A drawn pixel is equal
      // in both, which tells it from the ground.
      sheet.setPixelColor(x, top + y, drawn ? tile.pixelColor(x, y) : Qt::white);
      sheet.setPixelColor(PointPitch + x, top + y, drawn ? tile.pixelColor(x, y) : Qt::black);
    }
  }
}

}  // namespace

void MakeBoardPictures(const QDir& data) {
  Save(Board(), data.filePath("bmp/GoBan9.bmp"));

  // The sheet starts with undefined pixels. Each call fills one full row of two tiles, Black above
  // and White below, so both are needed.
  QImage sheet(2 * PointPitch, 2 * PointPitch, QImage::Format_RGB32);
  PaintSprite(sheet, Black);
  PaintSprite(sheet, White);
  Save(sheet, data.filePath("bmp/GoStone9.bmp"));
}

}  // namespace marlowin::art
