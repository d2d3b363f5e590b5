/*
 * Flattens a record into the order of a knowledge file: counts, verdict, anchor, then stones, body
 * and empties. Which of these appear depends on the format.
 */
#include "knowledge/record_writer.h"

#include <span>

#include "engine/knowledge/record_reader.h"

namespace marlowin::knowledge {

std::vector<int> NumbersOf(const Record& record, const FileFormat& format) {
  std::vector<int> numbers;
  const auto add = [&](auto... more) { (numbers.push_back(static_cast<int>(more)), ...); };
  // Points of anchored records are offsets and stay as they are; the others are shifted. Blank is
  // kept unshifted so that it still means no point.
  const auto written = [&](Offset point) {
    return point == Blank || format.IsAnchored() ? point : point + PointShift;
  };

  const auto stoneCount = record.stones.size();
  const auto bodyEnd = stoneCount + record.body.size();
  if (format.placement == Placement::Framed) {
    const auto [left, top, right, bottom] = record.frame;
    for (const int side : {left, top, right, bottom}) add(side + CoordinateShift);
    add(bodyEnd, stoneCount);
  } else {
    // The header holds running ends, not lengths: 3 stones, 2 body points and 4 empties give 9, 3,
    // 5.
    add(bodyEnd + record.empties.size(), stoneCount, bodyEnd);
  }
  if (format.IsEyeShape()) {
    add(record.ShapeValue, written(record.VitalPointA), written(record.VitalPointB));
  }

  std::span stones = record.stones;
  if (format.IsAnchored()) {
    const Rectangle& range = record.anchorRange;
    const int anchorPoint = CellAt(range.right, range.bottom) + PointShift;
    // The sign of the anchor point tells its side. The anchor is still part of stoneCount,
    // although it leaves the list here.
    add(range.left - FirstLine + 1, stones.front().side == Side::Own ? anchorPoint : -anchorPoint);
    stones = stones.subspan(1);
  }
  for (const auto [point, side] : stones) {
    add(written(point) + (side == Side::Own ? 0 : OpponentFlag));
  }
  for (const Offset point : record.body) add(written(point));
  for (const Offset point : record.empties) add(written(point));
  return numbers;
}

}  // namespace marlowin::knowledge
