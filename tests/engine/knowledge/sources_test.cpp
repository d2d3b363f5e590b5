/*
 * Turns each sketch of the knowledge sources into records and checks that every record is
 * recognised on the position it describes. A record is looked up twice: in data built from it
 * alone, where the answer must be its own, and in the built knowledge, where any answer will do.
 * Eye shape records are checked by their value, the others by their moves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/reading/engine_points.h"
#include "fixtures.h"
#include "knowledge/record_writer.h"
#include "knowledge/sketch_records.h"
#include "rules/moves.h"
#include "support/diagram.h"
#include "support/knowledge.h"

// Every record in data/myschool is laid on an otherwise empty board, with Black as its own side.

namespace marlowin::test {
namespace {

using namespace knowledge;

// Goes through the number text instead of filling the data directly, so the writer and the reader
// are exercised as well. Numbers 5 and 7 would give "10000 5 7".
KnowledgeData KnowledgeOf(const Record& record, const FileFormat& format) {
  std::string numbers = "10000";
  for (const int number : NumbersOf(record, format)) {
    numbers.append(" ").append(std::to_string(number));
  }
  KnowledgeData data;
  ReadNumbers(data, format.file, numbers);
  return data;
}

// As near the centre as it may stand, where it has most room.
Cell OriginOf(const Record& record, const FileFormat& format) {
  if (!format.IsAnchored()) return FixedOrigin;
  // The range must not be empty, since ranges::max has no answer for that.
  return std::ranges::max(AnchorPoints(record), {},
                          [](Cell anchor) { return EdgeDistX(anchor) + EdgeDistY(anchor); });
}

// The first stone is played last, so that it is the first anchor tried.
GameState PositionOf(const std::vector<Stone>& stones, Cell origin) {
  GameState state;
  for (auto stone = stones.rbegin(); stone != stones.rend(); ++stone) {
    PlayMove(state, ColourOf(stone->side, Black), origin + stone->point);
  }
  PlayMove(state, White, Pass);
  state.EngineIsBlack = true;
  MarkEnginePoints(state, Black);
  MarkAllSound(state);
  return state;
}

void ExpectAnswers(const Record& record, const FileFormat& format) {
  const KnowledgeData alone = KnowledgeOf(record, format);
  const Cell origin = OriginOf(record, format);
  std::vector<Stone> stones = record.stones;
  for (int index = 0; index < std::ssize(record.body); ++index) {
    if (PlayerOf(index) == Side::Own) {
      GameState state = PositionOf(stones, origin);
      SCOPED_TRACE("move " + std::to_string(index + 1) + Draw(state));
      EXPECT_EQ(FindMove(state, alone, format.file), origin + record.body[index]);
      EXPECT_NE(FindMove(state, BuiltKnowledge(), format.file), NoPoint);
    }
    // Body moves go to the end of the list and PositionOf plays the list backwards, so the
    // record's first stone stays the last stone played however far the sequence has gone.
    stones.push_back({record.body[index], PlayerOf(index)});
  }
}

void ExpectValue(const Record& record, const FileFormat& format) {
  const Cell origin = OriginOf(record, format);
  std::vector<Stone> stones = record.stones;
  CellList space;
  for (const Offset point : record.body) {
    // The body depends on the topic: stones of the opposing group, or the points of the eye space.
    if (format.topic == Topic::GroupShape) stones.push_back({point, Side::Opposing});
    if (format.topic == Topic::EyeSpace) space.push_back(origin + point);
  }
  const auto lookUp = [&](GameState& state, const KnowledgeData& data) {
    return space.empty() ? LookUpGroupEyeShape(state, data, origin + stones.front().point)
                         : LookUpSpace(state, data, Black, space);
  };

  GameState state = PositionOf(stones, origin);
  SCOPED_TRACE(Draw(state));
  // The built knowledge is asked on a copy, because a look-up may mark key points in the state and
  // the check below must see only the marks made by this record.
  GameState copy = state;
  EXPECT_NE(lookUp(copy, BuiltKnowledge()), UnknownShape);
  EXPECT_EQ(lookUp(state, KnowledgeOf(record, format)), record.ShapeValue);
  if (record.VitalPointA != Blank) {
    // Where a record has two vital points, the mark is expected on the second.
    const Offset living = record.VitalPointB != Blank ? record.VitalPointB : record.VitalPointA;
    EXPECT_EQ(state.KeyPoint[origin + living], key::ShapeVitalPoint);
  }
}

TEST(KnowledgeSources, EveryRecordMatchesItsOwnDiagram) {
  for (const FileFormat& format : FileFormats) {
    const auto path =
        (std::filesystem::path(MARLOWIN_KNOWLEDGE_SOURCES) / format.name).replace_extension("txt");
    std::ifstream source(path);
    int count = 0;
    for (const Sketch& sketch : ParseSketches(source)) {
      const testing::ScopedTrace trace(path.string().c_str(), sketch.line, sketch.title);
      for (const Record& record : RecordsOf(sketch, format)) {
        format.IsEyeShape() ? ExpectValue(record, format) : ExpectAnswers(record, format);
        ++count;
      }
    }
    // Guards against a source that yields no sketches, which would pass the loop untested. The
    // count is of records, not sketches, as one sketch can give several.
    EXPECT_GT(count, 0) << format.name;
    EXPECT_EQ(CountRecords(BuiltKnowledge(), format.file), count) << format.name;
  }
}

}  // namespace
}  // namespace marlowin::test
