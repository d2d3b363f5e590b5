/*
 * Works out where a diagram lies from its drawn edges and its size. Start solves one axis at a
 * time, and its callers decide whether an open axis is an error or leaves the pattern free to
 * move. Fixed diagrams get a cell and a frame, anchored ones the range in which their anchor may
 * stand.
 */
#include "knowledge/sketch_placement.h"

#include <algorithm>
#include <optional>

namespace marlowin::knowledge {
namespace {

// The grid coordinate at which a diagram starts along one axis, if its edges or its size fix it.
std::optional<int> Start(const Sketch& sketch, int length, bool hasNearEdge, bool hasFarEdge) {
  if (hasNearEdge && hasFarEdge && length != BoardSize) {
    throw SourceError(sketch.line, "opposite edges need nine lines between them");
  }
  // A diagram as long as the board has one possible start, even without a drawn edge.
  if (hasNearEdge || length == BoardSize) return FirstLine;
  if (hasFarEdge) return FarFirstLine + 1 - length;
  return std::nullopt;
}

std::optional<int> LeftColumn(const Sketch& sketch) {
  return Start(sketch, sketch.width, sketch.edges.left, sketch.edges.right);
}

std::optional<int> TopRow(const Sketch& sketch) {
  return Start(sketch, sketch.height, sketch.edges.top, sketch.edges.bottom);
}

constexpr int GridLine(int line) { return FirstLine + line - 1; }

}  // namespace

Cell FixedUpperLeft(const Sketch& sketch) {
  const auto left = LeftColumn(sketch);
  const auto top = TopRow(sketch);
  if (!left || !top) throw SourceError(sketch.line, "draw the edges that fix the diagram's place");
  return CellAt(*left, *top);
}

Rectangle FrameOf(const Sketch& sketch) {
  const Cell upperLeft = FixedUpperLeft(sketch);
  // The frame starts inside out, so the first sign that counts sets all four sides.
  Rectangle frame{FarFirstLine, FarFirstLine, FirstLine, FirstLine};
  for (const Sign& sign : sketch.signs) {
    if (sign.symbol == AnythingSymbol) continue;
    const Cell point = upperLeft + OffsetOf(sign);
    frame = {std::min(frame.left, CellX(point)), std::min(frame.top, CellY(point)),
             std::max(frame.right, CellX(point)), std::max(frame.bottom, CellY(point))};
  }
  // This needs a second pass, because the frame is known only when all signs have been seen.
  // Framed records list no empty points, so a '?' inside could not be told from one.
  const CellList framed = frame.Points();
  for (const Sign& sign : sketch.signs) {
    if (sign.symbol == AnythingSymbol && framed.contains(upperLeft + OffsetOf(sign))) {
      throw SourceError(sign.line, "'?' cannot stand inside the frame");
    }
  }
  return frame;
}

Rectangle AnchorRangeOf(const Sketch& sketch, const Sign& anchor, Placement placement) {
  const int margin = sketch.lowestLine.value_or(1) - 1;
  Rectangle range{FirstLine + margin, FirstLine + margin, FarFirstLine - margin,
                  FarFirstLine - margin};

  if (const auto left = LeftColumn(sketch)) {
    if (sketch.columns) throw SourceError(sketch.line, "the diagram's edge already sets 'columns'");
    // A fixed diagram leaves the anchor a single column, which replaces the margin on that axis,
    // as 'columns' does below. The rows keep theirs.
    range.left = range.right = *left + anchor.column;
  } else if (sketch.columns) {
    range.left = GridLine(sketch.columns->first);
    range.right = GridLine(sketch.columns->last);
  }

  if (placement == Placement::Edge) {
    const auto top = TopRow(sketch);
    if (!top) throw SourceError(sketch.line, "draw the edge above or below the diagram");
    // Edge patterns can slide along the edge but not away from it, so the anchor has one row.
    range.top = range.bottom = *top + anchor.row;
  } else if (sketch.edges.top || sketch.edges.bottom) {
    throw SourceError(sketch.line, "a floating pattern can have an edge only on its left or right");
  }
  return range;
}

}  // namespace marlowin::knowledge
