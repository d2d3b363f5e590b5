/*
 * Checks the marks that the early analysis stages leave on small drawn boards. Grouped builds the
 * chain tables, the ownership map and the groups, rates the enclosures and returns the board; the
 * tests then read PointStatus, KeyPoint or GroupSize at points looked up in the drawing. Rows run
 * from the ninth line down, split by slashes or new lines, and whatever is left out is empty. Two
 * tests leave Grouped aside and call a single stage themselves.
 */
#include "engine/analysis/groups.h"

#include <gtest/gtest.h>

#include "engine/analysis/cutting_points.h"
#include "engine/analysis/enclosure.h"
#include "engine/analysis/group_marks.h"
#include "engine/analysis/ownership.h"
#include "engine/reading/chain_tables.h"
#include "support/diagram.h"

namespace marlowin::analysis {
namespace {

using test::Diagram;

// The stages that come before life and death.
Diagram Grouped(std::string_view text, Orientation orientation = I) {
  Diagram board(text, Black, orientation);
  BuildChainTacticsTables(board.state);
  BuildOwnershipMap(board.state);
  BuildGroups(board.state);
  RateEnclosures(board.state);
  return board;
}

// The last case shows that shelter needs firm stones: * at A9 touches Black stones only, but it is
// the one liberty of B9, which is therefore in atari, and the point stays neutral.
TEST(Ownership, StonesShelterThePointsBetweenThemAndTheEdge) {
  const struct {
    const char* name;
    const char* diagram;
    int code;  // Of the point *.
  } cases[] = {
      {"under the second line", "....*..../....X..../........./........./........./....O",
       BlackSide},
      {"under the third line", "....*..../........./....O..../........./........./....X",
       WhiteSide},
      {"pushed aside by a low stone", "........./..O..*.../....X", BlackSide},
      {"inside a one-point jump", "........./........./........./..X*X..../........./....O",
       BlackSide},
      {"walled in", "*.X/..X/XXX/.../..O", BlackTerritory},
      {"between the colours", "X*O", NeutralRegion},
      {"next to a chain in atari", "*XO/XO./XX", NeutralRegion},
  };
  for (const auto& [name, diagram, code] : cases) {
    for (const Orientation orientation : AllOrientations) {
      const Diagram board = Grouped(diagram, orientation);
      EXPECT_EQ(board.state.PointStatus[board['*']], code) << name << test::Draw(board.state);
    }
  }
}

// A diagonal holds while both points between its stones are open, since one is left when the other
// is taken. For D6 and E5 these are D5 and E6, so a White stone on E6 is enough to break it. The
// lost stone on B9 has A9 as its last liberty, so its cut does not count.
TEST(Groups, LinksHoldUnlessTheyCanBeCut) {
  const struct {
    const char* name;
    const char* diagram;
    const char* first;
    const char* second;
    bool areLinked;
  } cases[] = {
      {"diagonal", "./././...X/....X", "D6", "E5", true},
      {"cross-cut", "./././...XO/...OX", "D6", "E5", false},
      {"peeped diagonal", "./././...XO/....X", "D6", "E5", false},
      {"cross-cut by a lost stone", ".OXX./XXO", "B8", "C9", true},
      {"one-point jump", "./././..X.X", "C6", "E6", true},
      {"jump peeped from both sides", "././...O/..X.X/...O", "C6", "E6", false},
      {"knight's move", "./././..X/....X", "C6", "E5", true},
      {"two-point jump", "././..X..X", "C7", "F7", true},
      {"pinched two-point jump", "././..O/..X..X/./...O", "C6", "F6", false},
      {"across the board", "././..X/./././......X", "C7", "G3", false},
  };
  for (const auto& [name, diagram, first, second, areLinked] : cases) {
    for (const Orientation orientation : AllOrientations) {
      const Diagram board = Grouped(diagram, orientation);
      const auto& status = board.state.PointStatus;
      // Two empty points could share a code as well, so equality means one group only once both
      // names are known to hit stones.
      ASSERT_EQ(board.state.Board[board[first]], Black) << name;
      ASSERT_EQ(board.state.Board[board[second]], Black) << name;
      EXPECT_EQ(status[board[first]] == status[board[second]], areLinked)
          << name << test::Draw(board.state);
    }
  }
}

TEST(Groups, AChainInAtariIsAnEnclosedGroupByItself) {
  const Diagram board = Grouped(R"(
      . . . . .
      . . O X .
      . O X . .
      . . O X X)");
  const GameState& state = board.state;
  // D7 is the one liberty of C7. The exact sum also says that this group has the first id and an
  // eye digit of zero.
  EXPECT_EQ(state.PointStatus[board["C7"]], Enclosed + GroupIdStep);
  EXPECT_EQ(state.GroupSize[state.ChainMap[board["C7"]]], 1);
  EXPECT_EQ(state.GroupSize[state.ChainMap[board["D6"]]], 2);
}

// Black at D7 joins everything into one chain whose last liberty is D6, so White can still capture
// it and filling the gap saves nothing.
TEST(Groups, AGapThatCannotBeDefendedIsMarkedByWhoseTurnItIs) {
  const auto diagram = R"(
      . . O O O O
      . O O X X O
      . O X * X O
      . O X . O .
      . . O O . .)";
  for (const auto& [mover, code] :
       {std::pair{Black, key::BlackSideMark}, {White, key::OpponentGap}}) {
    Diagram board(diagram, mover);
    BuildChainTacticsTables(board.state);
    MarkJumpGapPoints(board.state);
    EXPECT_EQ(board.state.KeyPoint[board['*']], code);
  }
}

// A White stone can raise the level: C7 alone gives 2 but 3 with White on F7, and the centre goes
// from 3 to 4 when White stands on D6 instead of C7.
TEST(Enclosure, CountsTheDirectionsWithoutAnExtension) {
  const struct {
    const char* name;
    const char* diagram;
    const char* stone;
    int level;
  } cases[] = {
      {"3-3 point", "././..X", "C7", 2},
      {"middle of a side", "././....X", "E7", 3},
      {"3-3 point, checked on one side", "././..X..O", "C7", 3},
      {"walled in", "...O/.X.O/...O/OOOO", "B8", 4},
      {"centre point", "././..O/./....X", "E5", 3},
      {"centre point, with a stone against it", "./././...O/....X", "E5", 4},
  };
  for (const auto& [name, diagram, stone, level] : cases) {
    for (const Orientation orientation : AllOrientations) {
      const Diagram board = Grouped(diagram, orientation);
      EXPECT_EQ(board.state.PointStatus[board[stone]] / EnclosureStep, level) << name;
    }
  }
}

TEST(Enclosure, OpeningsAreMarkedForTheirSide) {
  const Diagram board = Grouped(R"(
      . . . . . . . . .
      . . . . . . . . .
      . . X . . . . . .
      . . . . . . . . .
      . . b . . . . . .
      . . . . . . . . .
      . . . . w . O . .)");
  EXPECT_EQ(board.state.KeyPoint[board['b']], key::BlackOpening);
  EXPECT_EQ(board.state.KeyPoint[board['w']], key::WhiteOpening);
}

// The digit is the last decimal place of the status. 2026 + 5 would give 2031, the mark of another
// group, so it stops at 2028, and 2021 - 3 stops at 2020 instead of 2018. A digit of 8 is final:
// 2028 does not drop when 2 is taken away.
TEST(GroupMarks, TheEyeDigitNeverSpillsIntoTheId) {
  const struct {
    int mark;
    int value;
    int result;
  } cases[] = {{2020, 3, 2023},  {2026, 5, 2028},  {2023, -2, 2021},
               {2021, -3, 2020}, {2020, -1, 2020}, {2028, -2, 2028}};
  for (const auto& [mark, value, result] : cases) {
    Diagram board("X X . O");
    auto& status = board.state.PointStatus;
    status[board["A9"]] = status[board["B9"]] = mark;
    status[board["D9"]] = 2010;
    AddEyeValue(board.state, mark, value);
    EXPECT_EQ(status[board["A9"]], result);
    EXPECT_EQ(status[board["B9"]], result);
    EXPECT_EQ(status[board["D9"]], 2010);
  }
}

}  // namespace
}  // namespace marlowin::analysis
