/*
 * Compares RecordTable::FirstMatch with a plain nested search that serves as the reference.
 * Records are cut out of random positions around the last move and handed to the table; a second
 * run of random positions then puts the same question to both, with one shared test and one anchor
 * order. They must agree on the record, the copy of it and the anchor.
 */
#include "engine/knowledge/record_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "rules/random.h"
#include "rules/walks.h"
#include "support/random_games.h"

namespace marlowin::knowledge {
namespace {

// A stone of the position with some of the points round it.
Record CutOut(const GameState& state, Cell anchor, Random& random) {
  const auto sideOn = [&](Cell cell) {
    return state.Board[cell] == state.MoverColour() ? Side::Own : Side::Opposing;
  };
  Record record;
  record.stones.push_back({0, sideOn(anchor)});
  record.anchorRange = {SecondLine, FirstLine, FarThirdLine, FarFirstLine};
  // Sixteen draws from the 7 by 7 square centred on the anchor. A draw may repeat a point or hit
  // the anchor itself, so a list can name the same point twice.
  for (int count = 0; count < 16; ++count) {
    const Offset point = (random.Below(7) - 3) * East + (random.Below(7) - 3) * South;
    if (IsEmpty(state, anchor + point)) record.empties.push_back(point);
    if (IsStone(state.Board[anchor + point]))
      record.stones.push_back({point, sideOn(anchor + point)});
  }
  return record;
}

TEST(RecordTable, FindsWhatAPlainWalkThroughTheRecordsFinds) {
  const FileFormat& format = FormatOf(File::Midway0);
  Random random(3);
  std::vector<Record> records;
  test::ForEachRandomPosition(2, 4, [&](GameState& state) {
    if (state.MoveCount < 30 || state.LastMove() == Pass) return;
    records.push_back(CutOut(state, state.LastMove(), random));
    // Numbered from 1 in list order, so that records with the same stones still count as different
    // matches.
    records.back().ShapeValue = static_cast<int>(records.size());
  });
  const RecordTable table(records, format);

  struct Match {
    Record record;
    Cell anchor;
    bool operator==(const Match&) const = default;
  };
  int matches = 0;
  test::ForEachRandomPosition(1, 5, [&](GameState& state) {
    const auto test = [&](const Record& record, Cell anchor) -> std::optional<Match> {
      const auto stands = [&](Stone stone) {
        return state.Board[anchor + stone.point] == ColourOf(stone.side, state.MoverColour());
      };
      const auto isEmpty = [&](Offset point) { return IsEmpty(state, anchor + point); };
      if (!AllOf(record.stones, stands) || !AllOf(record.empties, isEmpty)) return std::nullopt;
      return Match{record, anchor};
    };
    // The order of the loops is the rule under test: an earlier record beats a newer anchor, and a
    // newer anchor beats an earlier copy.
    const auto walk = [&]() -> std::optional<Match> {
      for (const Record& record : records) {
        const auto copies = SymmetricCopies(record, format);
        for (const Cell anchor : StonesNewestFirst(state)) {
          for (const Record& copy : copies) {
            if (test(copy, anchor) && AnchorPoints(copy).contains(anchor))
              return test(copy, anchor);
          }
        }
      }
      return std::nullopt;
    };
    const auto found = table.FirstMatch(state, state.MoverColour(), StonesNewestFirst(state), test);
    EXPECT_TRUE(found == walk());
    if (found) ++matches;
  });
  // Two empty answers also count as equal, so this makes sure that real matches were compared.
  EXPECT_GT(matches, 20);
}

}  // namespace
}  // namespace marlowin::knowledge
