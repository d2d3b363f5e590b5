/*
 * Turns the text of a knowledge file into records in two steps. `SplitAtSeparators` cuts the
 * stream into runs of numbers, and a fresh `RecordDecoder` uses up each run from the front, so the
 * order of its reads is the layout of the file. A bad number clears `isSound_` and a harmless
 * value takes its place, until `Decode` drops the whole record. The records round it are not
 * affected.
 */
#include "engine/knowledge/record_reader.h"

#include <algorithm>
#include <cstdlib>
#include <istream>
#include <optional>
#include <span>

namespace marlowin::knowledge {
namespace {

using Numbers = std::vector<int>;

// The record in which the limit is passed is lost with those behind it.
std::vector<Numbers> SplitAtSeparators(std::istream& text, int limit) {
  std::vector<Numbers> records(1);
  int count = 0;
  for (long long number; text >> number;) {
    if (number >= RecordSeparator) {
      // Separators in a row, or one at the very start, add no further run. The empty run behind a
      // last separator is dropped by the decoder, which finds no number in it.
      if (!records.back().empty()) records.emplace_back();
    } else if (++count > limit) {
      records.pop_back();
      break;
    } else {
      // The clamp keeps the cast, and later `abs` and the subtractions, from overflowing. Large
      // positive numbers have gone as separators.
      records.back().push_back(static_cast<int>(std::max<long long>(number, -RecordSeparator)));
    }
  }
  return records;
}

// Takes the numbers of one record field by field. A field that is missing or out of range spoils
// the record, and reads as its lowest value.
class RecordDecoder {
 public:
  RecordDecoder(std::span<const int> numbers, const FileFormat& format)
      : rest_(numbers), format_(format) {}

  std::optional<Record> Decode() {
    Record record;
    const bool isFramed = format_.placement == Placement::Framed;
    // Braces guarantee that the four reads happen from left to right.
    if (isFramed) record.frame = {Coordinate(), Coordinate(), Coordinate(), Coordinate()};

    const int pointCount = Within(format_.IsAnchored() ? 1 : 0, format_.limit, Next());
    const int stoneCount = Within(0, pointCount, Next());
    const int bodyEnd = isFramed ? pointCount : Within(stoneCount, pointCount, Next());

    if (format_.IsEyeShape()) {
      record.ShapeValue = Next();
      record.VitalPointA = Point(Next());
      record.VitalPointB = Point(Next());
    }
    if (format_.IsAnchored()) {
      record.stones.push_back({0, ReadAnchor(record.anchorRange)});
      // With N = 3, k = 0 and e = 3 the body becomes `Blank`, point 2, point 3. Point 2 is thus at
      // index 1, which `PlayerOf` gives to the opponent.
      if (stoneCount == 0 && bodyEnd > 0) record.body.push_back(Blank);  // It counts as move 1.
    }

    for (int index = format_.IsAnchored() ? 1 : 0; index < pointCount && isSound_; ++index) {
      if (index < stoneCount) {
        record.stones.push_back(NextStone());
      } else {
        (index < bodyEnd ? record.body : record.empties).push_back(Point(Next()));
      }
    }
    // Numbers left over show that the counts are wrong, as when N = 3 is followed by four points.
    if (!isSound_ || !rest_.empty()) return std::nullopt;
    return record;
  }

 private:
  int Next() {
    if (rest_.empty()) {
      isSound_ = false;
      return 0;
    }
    const int number = rest_.front();
    rest_ = rest_.subspan(1);
    return number;
  }

  int Within(int lowest, int highest, int number) {
    if (number >= lowest && number <= highest) return number;
    isSound_ = false;
    return lowest;
  }

  int Coordinate() { return Within(FirstLine, FarFirstLine, Next() - CoordinateShift); }

  Offset Point(int number) {
    if (number == Blank) return Blank;
    return format_.IsAnchored() ? Within(-CentrePoint, CentrePoint, number)
                                : Within(0, CellCount - 1, number - PointShift);
  }

  Stone NextStone() {
    const int number = Next();
    // Offsets can be negative, so an opposing stone is told by its size: 1047 gives 1047 - 1050 =
    // -3.
    const int highestPlain = format_.IsAnchored() ? CentrePoint : CellCount - 1 + PointShift;
    if (number <= highestPlain) return {Point(number), Side::Own};
    return {Point(number - OpponentFlag), Side::Opposing};
  }

  // An eye shape is always laid on a stone of its owner.
  Side ReadAnchor(Rectangle& range) {
    const int left = FirstLine - 1 + Within(1, BoardSize, Next());
    const int anchorPoint = Next();
    const Cell last = std::abs(anchorPoint) - PointShift;
    if (!IsOnBoard(last)) isSound_ = false;

    const int row = CellY(last);
    // A row three below the centre line gives a range from three above to three below. For a row
    // above the centre, `top` exceeds it and the range is empty.
    const int top = format_.placement == Placement::Floating ? 2 * CentreLine - row : row;
    range = {left, top, CellX(last), row};
    return anchorPoint < 0 && !format_.IsEyeShape() ? Side::Opposing : Side::Own;
  }

  // Both the numbers and the format are borrowed and must outlive the decoder.
  std::span<const int> rest_;
  const FileFormat& format_;
  bool isSound_ = true;
};

}  // namespace

std::vector<Record> ReadRecords(std::istream& text, const FileFormat& format) {
  std::vector<Record> records;
  for (const Numbers& numbers : SplitAtSeparators(text, format.limit)) {
    if (auto record = RecordDecoder(numbers, format).Decode()) {
      records.push_back(std::move(*record));
    }
  }
  return records;
}

}  // namespace marlowin::knowledge
