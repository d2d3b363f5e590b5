/*
 * Turns a record into its eight orientations and finds where an anchored one can be laid.
 * `SymmetricCopies` moves the points, the frame and the anchor range of a record together, so that
 * a copy is a complete record and can be used without its original. `AnchorPoints` is meant for
 * one such copy: it walks the range, which has been turned already, and keeps the anchors from
 * which the shape fits.
 */
#include "engine/knowledge/record.h"

#include <algorithm>

#include "rules/orientation.h"
#include "rules/walks.h"

namespace marlowin::knowledge {
namespace {

// The order decides between the mirror answers of a symmetric position.
constexpr std::array FixedCopyOrder = {I, D, V, R1, R2, A, H, R3};
constexpr std::array AnchoredCopyOrder = {I, H, V, R2, D, R3, R1, A};

Rectangle Turned(const Rectangle& area, Orientation orientation) {
  // An empty rectangle must stay empty. `min` and `max` would sort its crossed corners and make a
  // real area of them.
  if (area.left > area.right || area.top > area.bottom) return {};
  const Cell first = Transform(CellAt(area.left, area.top), orientation);
  const Cell last = Transform(CellAt(area.right, area.bottom), orientation);
  return {.left = std::min(CellX(first), CellX(last)),
          .top = std::min(CellY(first), CellY(last)),
          .right = std::max(CellX(first), CellX(last)),
          .bottom = std::max(CellY(first), CellY(last))};
}

// An anchored record turns about its anchor, and its range with the board.
Record Turned(Record record, Orientation orientation, bool isAnchored) {
  // An offset has no place on the board, so it is laid at the centre, turned there and taken back
  // to an offset.
  const Cell origin = isAnchored ? CentrePoint : FixedOrigin;
  const auto turn = [&](Offset& point) {
    // In a fixed record `Blank` is cell 0, which a turn could carry to another cell, where it
    // would pass for a real point.
    if (point != Blank) point = Transform(origin + point, orientation) - origin;
  };
  for (Stone& stone : record.stones) turn(stone.point);
  std::ranges::for_each(record.body, turn);
  std::ranges::for_each(record.empties, turn);
  turn(record.VitalPointA);
  turn(record.VitalPointB);
  record.frame = Turned(record.frame, orientation);
  record.anchorRange = Turned(record.anchorRange, orientation);
  return record;
}

// A vital point may hang over the edge, as long as it stays inside the grid.
bool FitsAt(const Record& record, Cell anchor) {
  const auto isOnBoard = [&](Offset point) { return IsOnBoard(anchor + point); };
  const auto isInGrid = [&](Offset point) {
    return anchor + point >= 0 && anchor + point < CellCount;
  };
  // A `Blank` vital point falls on the anchor itself and so never rules it out.
  return AllOf(record.stones, [&](Stone stone) { return isOnBoard(stone.point); }) &&
         AllOf(record.body, isOnBoard) && AllOf(record.empties, isOnBoard) &&
         isInGrid(record.VitalPointA) && isInGrid(record.VitalPointB);
}

}  // namespace

CellList Rectangle::Points() const {
  CellList points;
  for (int x = left; x <= right; ++x) {
    for (int y = top; y <= bottom; ++y) points.push_back(CellAt(x, y));
  }
  return points;
}

std::array<Record, CopiesPerRecord> SymmetricCopies(const Record& record,
                                                    const FileFormat& format) {
  const auto& order = format.IsAnchored() ? AnchoredCopyOrder : FixedCopyOrder;
  std::array<Record, CopiesPerRecord> copies;
  std::ranges::transform(order, copies.begin(), [&](Orientation orientation) {
    return Turned(record, orientation, format.IsAnchored());
  });
  return copies;
}

CellList AnchorPoints(const Record& record) {
  CellList anchors;
  for (const Cell anchor : record.anchorRange.Points()) {
    if (FitsAt(record, anchor)) anchors.push_back(anchor);
  }
  return anchors;
}

}  // namespace marlowin::knowledge
