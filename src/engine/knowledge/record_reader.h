#pragma once

#include <iosfwd>
#include <vector>

#include "engine/knowledge/record.h"

// A knowledge file is a row of whole numbers, in which a separator opens each record:
//
//   framed pattern       left top right bottom N k               points 1..N
//   fixed pattern        N k e                                   points 1..N
//   anchored pattern     N k e MinColumn AnchorPoint             points 2..N
//   fixed eye shape      N k e value A B                         points 1..N
//   anchored eye shape   N k e value A B MinColumn AnchorPoint   points 2..N
//
// Points 1..k are the stones, k+1..e the moves or the inside, and the rest must be empty; in a
// framed pattern the moves run to N. A and B are the vital points.
//
// The anchor is point 1. It ranges from column `MinColumn` (1 to 9) to that of `AnchorPoint`, on
// the row of `AnchorPoint` or, if it floats, between that row and its mirror image above it.
// `AnchorPoint` is negative when the stone is the opponent's. The other points of an anchored
// record are offsets from it.

namespace marlowin::knowledge {

inline constexpr int RecordSeparator = 10000;  // Or any larger number.
inline constexpr int OpponentFlag = 1050;      // Added to an opposing stone.

// A point of the board is written with both its coordinates raised by five.
inline constexpr int CoordinateShift = 5;
inline constexpr int PointShift = CellAt(CoordinateShift, CoordinateShift);

// Reads up to the end, to the format's limit, or to the first word that is no number. A record
// that contradicts itself or names an impossible point is left out.
std::vector<Record> ReadRecords(std::istream& text, const FileFormat& format);

}  // namespace marlowin::knowledge
