/*
 * Checks how the loader treats number files that are odd, too long, wrong, missing or damaged. The
 * first tests pass text straight to the reader and count the records that survive; a later one
 * works on a copy of the real data directory. The last test cuts and alters the real files at
 * random and asks all the lookups about random positions, where the answers matter less than
 * getting through without harm.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fixtures.h"
#include "rules/random.h"
#include "support/random_games.h"

namespace marlowin::test {
namespace {

namespace fs = std::filesystem;
using knowledge::FileFormat;
using knowledge::FileFormats;

int RecordsIn(File file, const std::string& numbers) {
  KnowledgeData data;
  ReadNumbers(data, file, numbers);
  return CountRecords(data, file);
}

TEST(KnowledgeLoader, ReadsUpToTheFirstWordThatIsNoNumber) {
  EXPECT_EQ(RecordsIn(File::Midway0, " \n"), 0);
  // The oversized first number does the work of a 10000, and tabs, signs and line ends are
  // accepted. The 10001 starts a record as well, and the empty one before it is not counted, which
  // leaves two.
  EXPECT_EQ(RecordsIn(File::Midway0, "99999999999\t+2 1 2 1 330 -21\r\n10000 10001 1 1 1 1 330"),
            2);
  // The first record needs no 10000 in front, and the one at the end adds no empty record.
  EXPECT_EQ(RecordsIn(File::Midway0, "2 1 2 1 330 21 10000 2 1 2 1 330 1 10000"), 2);
  EXPECT_EQ(RecordsIn(File::Midway0, "10000 2 1 2 1 330 21 end 10000 2 1 2 1 330 1"), 1);
}

TEST(KnowledgeLoader, DropsTheRecordThatPassesTheLimitEvenWithItsLastNumber) {
  std::string numbers;
  // These take 332 * 6 = 1992 of the 1998 numbers. The next record has seven and passes the limit
  // with its last one, so it is dropped whole. The short record behind it would have fitted with
  // its five, but reading has ended by then.
  for (int record = 0; record < 332; ++record) numbers += " 10000 2 1 2 1 330 21";
  EXPECT_EQ(RecordsIn(File::Yose1, numbers + " 10000 3 1 2 1 330 21 1 10000 1 1 1 1 330"), 332);
}

TEST(KnowledgeLoader, DropsABadRecordAndKeepsItsNeighbours) {
  // Each bad record breaks one rule of its kind: a frame edge outside 11 to 19, counts that fall
  // or exceed the number of points, too few or too many numbers, a lowest line outside 1 to 9, or
  // a point out of range. 1381 is 1050 + 331, a white stone where the move should be, and 241 lies
  // one line above A9.
  const struct {
    File file;
    std::string good;
    std::vector<std::string> bad;
  } kinds[] = {
      {File::Pattern1,
       "11 11 19 19 2 1 1380 331",
       {"10 11 19 19 2 1 1380 331", "11 11 19 20 2 1 1380 331", "11 11 19 19 2 3 1380 331"}},
      {File::Yonsumi1,
       "2 1 2 330 331",
       {"2 1", "2 1 2 330", "2 1 2 330 331 332", "2 -1 2 330 331", "2 2 1 330 331", "2 1 3 330 331",
        "2 1 2 109 331", "2 1 2 1601 331", "2 1 2 330 1381", "-9999999999 1 2 330 331"}},
      {File::Midway0,
       "2 1 2 1 -330 21",
       {"0 0 0 1", "2 1 2 0 330 21", "2 1 2 10 330 21", "2 1 2 1 241 21", "2 1 2 1 330 400"}},
      {File::Mekata2, "1 1 1 3 331 0 330", {"1 1 1 3 551 0 330", "1 1 1 3 331 -1 330"}},
      {File::Mekata11, "1 1 1 3 21 0 1 330", {"1 1 1 3 1071 0 1 330", "2 1 1 3 21 0 1 330"}},
  };
  for (const auto& [file, good, bad] : kinds) {
    for (const std::string& record : bad) {
      // A good record on either side shows that the reader finds its place again after the bad
      // one, so two must remain.
      EXPECT_EQ(RecordsIn(file, "10000 " + good + " 10000 " + record + " 10000 " + good), 2)
          << record;
    }
  }
}

fs::path PathOf(const fs::path& dataDirectory, const FileFormat& format) {
  return (dataDirectory / "myschool" / format.name).replace_extension("dat");
}

// A digit for each file, in the order of loading.
std::string FilesWithRecords(const KnowledgeData& data) {
  std::string digits;
  for (const FileFormat& format : FileFormats) {
    digits += CountRecords(data, format.file) ? '1' : '0';
  }
  return digits;
}

TEST(KnowledgeLoader, StopsAtAMissingFileOfEitherSort) {
  const fs::path directory = fs::path(MARLOWIN_DATA_DIR).parent_path() / "missing_knowledge";
  // A run that broke off may have left the directory behind, and fs::copy fails on files that
  // already exist.
  fs::remove_all(directory);
  fs::create_directories(directory);
  fs::copy(fs::path(MARLOWIN_DATA_DIR) / "myschool", directory / "myschool");

  KnowledgeData data;
  LoadKnowledgeFiles(data, directory, KnowledgeScope::AllFiles);
  EXPECT_EQ(FilesWithRecords(data), "111111111111111");
  LoadKnowledgeFiles(data, directory, KnowledgeScope::EyeShapesOnly);
  // The data is the same object as before, so this also shows that a narrower load empties the
  // move-pattern files read earlier.
  EXPECT_EQ(FilesWithRecords(data), "111100000000000");

  fs::remove(PathOf(directory, FormatOf(File::Mekata2)));
  fs::remove(PathOf(directory, FormatOf(File::Midway2)));
  LoadKnowledgeFiles(data, directory, KnowledgeScope::AllFiles);
  // The first four files are eye shapes, the rest move patterns. Each sort stops at its own gap:
  // the second file is missing, so the third and fourth stay empty, yet the fifth is still loaded
  // before the gap at the sixth.
  EXPECT_EQ(FilesWithRecords(data), "100010000000000");
  fs::remove_all(directory);
}

// The start of a file, cut off anywhere, with a few of its numbers changed.
std::string Damaged(const std::string& text, Random& random) {
  std::istringstream start(text.substr(0, random.Below(400)));
  std::string damaged;
  for (int number; start >> number;) {
    if (random.Below(12) == 0) {
      // The changes aim at what the numbers mean: 21 moves a point by a column, 1050 turns it into
      // a white stone, and 10000 splits the record. The large negative number is one that can
      // still be negated without overflow.
      const int changes[] = {0,           -number,      number + 1,
                             number - 21, number + 147, number + 1050,
                             10000,       -2147483647,  random.Below(700) - 220};
      number = changes[random.Below(std::size(changes))];
    }
    damaged.append(std::to_string(number)).append(" ");
  }
  return damaged;
}

void AskEverything(GameState& state, const KnowledgeData& data, const FileFormat& format) {
  if (!format.IsEyeShape()) {
    const Cell answer = FindMove(state, data, format.file);
    // A damaged pattern may give any answer or none, but an answer has to be an empty point on the
    // board.
    EXPECT_TRUE(answer == NoPoint || (IsOnBoard(answer) && IsEmpty(state, answer)));
    return;
  }
  for (const Cell stone : EachChainOnce(state)) {
    LookUpGroupEyeShape(state, data, stone);
    for (const Cell start : Neighbours(stone)) {
      if (!IsEmpty(state, start)) continue;
      // The values are ignored here. Flooding from an empty neighbour collects the whole connected
      // empty region, which may be far larger than any eye space and may be asked about more than
      // once.
      LookUpSpace(state, data, state.Board[stone],
                  Flood(start, [&](Cell cell) { return IsEmpty(state, cell); }));
    }
  }
}

// This earns its keep under the sanitizers.
TEST(KnowledgeLoader, DamagedFilesLoadAndMatchWithoutHarm) {
  std::vector<std::string> texts;
  for (const FileFormat& format : FileFormats) {
    std::ifstream file(PathOf(MARLOWIN_DATA_DIR, format));
    // Reading up to a null character takes in the whole text file at once, straight into the new
    // element of the vector.
    std::getline(file, texts.emplace_back(), '\0');
  }
  // The fixed seed makes the damage the same on each run, so a failure can be repeated.
  Random random(1);
  KnowledgeData data;
  ForEachRandomPosition(4, 2, [&](GameState& state) {
    MarkAllSound(state);
    const GameState before = state;
    for (const FileFormat& format : FileFormats) {
      // The index relies on FileFormats being in the order of the File values, since the texts
      // were collected in that order. Each read replaces the damaged records from the position
      // before.
      ReadNumbers(data, format.file, Damaged(texts[static_cast<int>(format.file)], random));
      AskEverything(state, data, format);
    }
    EXPECT_TRUE(IsSamePosition(before, state));
  });
}

}  // namespace
}  // namespace marlowin::test
