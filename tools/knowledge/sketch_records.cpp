/*
 * Turns a sketch into the records of one knowledge file. RecordsOf checks settings and signs
 * first, because the building steps rely on them, for example on a value being there for an eye
 * shape. The stones are collected before any points are placed, since in anchored formats the
 * first stone is the origin for all others. A sketch for both sides gives a second record, derived
 * from the first.
 */
#include "knowledge/sketch_records.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/knowledge/eye_shapes.h"
#include "knowledge/sketch_placement.h"
#include "rules/walks.h"

namespace marlowin::knowledge {
namespace {

// The signs with one of `symbols`, in reading order.
std::vector<Sign> SignsWith(const Sketch& sketch, std::string_view symbols) {
  std::vector<Sign> signs = sketch.signs;
  std::erase_if(signs, [&](const Sign& sign) { return symbols.find(sign.symbol) == symbols.npos; });
  return signs;
}

// What the signs other than stones stand for in the files of one topic.
struct Vocabulary {
  std::string_view body;
  std::string_view empties;
};

// The same letter can change lists with the topic: 'a' and 'b' are empty points around a group
// shape, but part of the body in an eye space, where the capitals mark vital points outside it.
constexpr Vocabulary VocabularyOf(Topic topic) {
  if (topic == Topic::GroupShape) return {.body = "o", .empties = ".ab"};
  if (topic == Topic::EyeSpace) return {.body = "*ab", .empties = ".AB"};
  // The view is one character long and points at the constant itself, so it needs no terminating
  // zero.
  return {.body = {&MoveSymbol, 1}, .empties = "."};
}

void CheckSigns(const Sketch& sketch, const FileFormat& format) {
  const auto [body, empties] = VocabularyOf(format.topic);
  std::string known = std::string("XO?").append(body).append(empties);
  if (format.IsAnchored() || format.topic == Topic::GroupShape) known += '#';
  // '@' is an opposing anchor. Eye shapes must start with a stone of their owner, so it is not
  // offered there.
  if (format.IsAnchored() && !format.IsEyeShape()) known += '@';

  for (const Sign& sign : sketch.signs) {
    if (known.find(sign.symbol) != known.npos) continue;
    // All numbered moves share the symbol '1', so quoting it would misname move 12.
    const std::string what =
        sign.symbol == MoveSymbol ? "a move" : std::string{'\'', sign.symbol, '\''};
    throw SourceError(sign.line, what + " has no meaning in this file");
  }
}

// Later steps count on these checks: AddVerdict reads the value without testing it, and
// FromTheOtherSide expects a body made of moves.
void CheckSettings(const Sketch& sketch, const FileFormat& format) {
  const auto refuseIf = [&](bool isWrong, const char* reason) {
    if (isWrong) throw SourceError(sketch.line, reason);
  };
  refuseIf(sketch.signs.empty(), "the record has no diagram");
  refuseIf(format.IsEyeShape() && !sketch.value, "an eye shape needs a 'value'");
  refuseIf(!format.IsEyeShape() && sketch.value, "'value' is for eye shapes");
  refuseIf(format.IsEyeShape() && sketch.isForBothSides, "'sides' is for move patterns");
  refuseIf(!format.IsAnchored() && sketch.columns, "'columns' is for anchored records");
  refuseIf(format.placement != Placement::Floating && sketch.lowestLine,
           "'lowest line' is for floating patterns");
}

constexpr Side SideOf(const Sign& stone) {
  return stone.symbol == 'X' || stone.symbol == '#' ? Side::Own : Side::Opposing;
}

// The anchor first: the marked stone, or else the first own one, or else the first opposing one.
std::vector<Sign> StonesOf(const Sketch& sketch, const FileFormat& format) {
  // RecordOf and NumbersOf take the first stone as the anchor, so the marked one has to be entered
  // before the rest. For the same reason own stones go in before opposing ones.
  std::vector<Sign> stones = SignsWith(sketch, "#@");
  if (stones.size() > 1) throw SourceError(stones[1].line, "a second anchor");
  for (const std::string_view symbol : {"X", "O"}) {
    for (const Sign& stone : SignsWith(sketch, symbol)) stones.push_back(stone);
  }
  // Own stones precede opposing ones and '@' is ruled out by CheckSigns, so a first stone of the
  // other side means that there is no own stone at all.
  if (format.IsEyeShape() && (stones.empty() || SideOf(stones.front()) != Side::Own)) {
    throw SourceError(sketch.line, "an eye shape needs a stone of its owner");
  }
  if (format.IsAnchored() && stones.empty()) {
    throw SourceError(sketch.line, "there is no stone to anchor the pattern on");
  }
  return stones;
}

std::vector<Sign> MovesOf(const Sketch& sketch) {
  std::vector<Sign> moves = SignsWith(sketch, VocabularyOf(Topic::Moves).body);
  if (moves.empty()) throw SourceError(sketch.line, "move 1 is missing");
  // Equal numbers stay in reading order, so a repeat is reported at the sign drawn later.
  std::ranges::stable_sort(moves, {}, &Sign::number);
  for (int expected = 1; const Sign& move : moves) {
    // After sorting, a number below the expected one is a repeat and a number above it shows a
    // gap: 1, 2, 2 fails at the third sign, where 3 is expected, and 1, 3 fails at the second.
    if (move.number < expected) {
      throw SourceError(move.line, "move " + std::to_string(move.number) + " is drawn twice");
    }
    if (move.number > expected) {
      throw SourceError(move.line, "move " + std::to_string(expected) + " is missing");
    }
    ++expected;
  }
  return moves;
}

void CheckEyeSpace(const Sketch& sketch, const std::vector<Sign>& inside) {
  if (std::ssize(inside) < SmallestListedSpace || std::ssize(inside) > LargestListedSpace) {
    throw SourceError(sketch.line, "an eye space needs " + std::to_string(SmallestListedSpace) +
                                       " to " + std::to_string(LargestListedSpace) + " points");
  }
  CellList space;
  // FirstPoint is only a base that turns offsets into cells for Flood. The shape counts here, not
  // its place on the board.
  for (const Sign& sign : inside) space.push_back(FirstPoint + OffsetOf(sign));
  // The fill starts at one point and stays within the space, so it reaches the full size only if
  // all points hang together.
  if (Flood(space[0], [&](Cell cell) { return space.contains(cell); }).size() != space.size()) {
    throw SourceError(sketch.line, "the eye space is not connected");
  }
}

// The symbols are two ways to draw one vital point, so an 'a' and an 'A' together count as drawn
// twice. If neither is there, the result is Blank.
Offset VitalPointOf(const Sketch& sketch, std::string_view symbols, Offset upperLeft) {
  const std::vector<Sign> signs = SignsWith(sketch, symbols);
  if (signs.size() > 1) throw SourceError(signs[1].line, "this vital point is drawn twice");
  return signs.empty() ? Blank : upperLeft + OffsetOf(signs.front());
}

void AddVerdict(Record& record, const Sketch& sketch, Offset upperLeft) {
  record.ShapeValue = *sketch.value;
  record.VitalPointA = VitalPointOf(sketch, "aA", upperLeft);
  record.VitalPointB = VitalPointOf(sketch, "bB", upperLeft);
  if (record.VitalPointA == Blank && record.VitalPointB != Blank) {
    throw SourceError(sketch.line, "a living move 'b' needs a killing move 'a'");
  }
}

Record RecordOf(const Sketch& sketch, const FileFormat& format) {
  const Vocabulary vocabulary = VocabularyOf(format.topic);
  const std::vector<Sign> stones = StonesOf(sketch, format);
  const std::vector<Sign> body =
      format.IsEyeShape() ? SignsWith(sketch, vocabulary.body) : MovesOf(sketch);
  if (format.topic == Topic::EyeSpace) CheckEyeSpace(sketch, body);

  // In anchored formats this moves the anchor to offset 0: with the anchor in column 2 and a sign
  // beside it in column 3, the sign's offset is East. In the others the base is a real cell, and
  // so are the sums.
  const Offset upperLeft = format.IsAnchored() ? -OffsetOf(stones.front()) : FixedUpperLeft(sketch);
  Record record;
  for (const Sign& sign : stones) {
    record.stones.push_back({upperLeft + OffsetOf(sign), SideOf(sign)});
  }
  for (const Sign& sign : body) record.body.push_back(upperLeft + OffsetOf(sign));

  if (format.placement == Placement::Framed) {
    record.frame = FrameOf(sketch);  // It speaks for the empty points.
  } else {
    for (const Sign& sign : SignsWith(sketch, vocabulary.empties)) {
      record.empties.push_back(upperLeft + OffsetOf(sign));
    }
  }
  if (format.IsEyeShape()) AddVerdict(record, sketch, upperLeft);

  if (format.IsAnchored()) {
    record.anchorRange = AnchorRangeOf(sketch, stones.front(), format.placement);
    // AnchorPoints takes the whole record, so this test has to wait until the points and the range
    // are filled in.
    if (AnchorPoints(record).empty()) {
      throw SourceError(sketch.line, "the record can never be placed on the board");
    }
  }
  return record;
}

// The same sequence for the side that answers move 1.
Record FromTheOtherSide(Record record) {
  // Move 1 becomes an opposing stone and move 2 the new first move: a body of 1, 2, 3 shrinks to
  // 2, 3. The new stone goes to the end, so the anchor stays first, and the offsets and its range
  // still hold. It is copied before the erase, which removes that point from the body.
  for (Stone& stone : record.stones) stone.side = Opposite(stone.side);
  record.stones.push_back({record.body.front(), Side::Opposing});
  record.body.erase(record.body.begin());
  return record;
}

}  // namespace

std::vector<Record> RecordsOf(const Sketch& sketch, const FileFormat& format) {
  CheckSettings(sketch, format);
  CheckSigns(sketch, format);
  const Record record = RecordOf(sketch, format);
  if (!sketch.isForBothSides) return {record};

  // With a single move, nothing would be left to play once it has become a stone.
  if (record.body.size() < 2) throw SourceError(sketch.line, "the other side has no move");
  return {record, FromTheOtherSide(record)};
}

}  // namespace marlowin::knowledge
