/*
 * Runs the whole judgement and checks the score it returns and the verdict it writes into the
 * state. Finished boards are compared with hand-counted totals and lists of dead stones, in every
 * orientation. Random positions then serve for rules that need no known answer: the position comes
 * back unchanged, leftovers of an earlier analysis have no effect, and swapping the colours gives
 * the stones the same statuses.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/analysis/analysis.h"
#include "rules/point_names.h"
#include "rules/walks.h"
#include "support/diagram.h"
#include "support/knowledge.h"
#include "support/random_games.h"

namespace marlowin {
namespace {

using test::BuiltKnowledge;
using test::Diagram;

// The names of the dead stones as the diagram is drawn, column by column.
std::string DeadStones(const Diagram& board) {
  std::string names;
  // The walk goes over the names as drawn, and board[name] finds the turned cell, so one expected
  // text fits every orientation.
  for (const Cell point : BoardPoints) {
    const std::string name = PointName(point);
    if (IsDead(board.state.PointStatus[board[name]])) names += (names.empty() ? "" : " ") + name;
  }
  return names;
}

// The totals count territory and not living stones, and a dead stone gives two points, one for
// itself and one for the point under it. In the second case Black has 29 points around its own A8
// and B7, with B8 and C8 among them, plus 2 for those dead stones: 31. In the seki, A9 and E9
// count for nobody.
TEST(Judgement, FinishedPositionsAreCountedWithTheirDeadStones) {
  const struct {
    const char* name;
    const char* diagram;
    const char* dead;
    Score score;
  } cases[] = {
      {"two territories",
       R"(
          . . . X O . . . .
          . . . X O . . . .
          . . . X O . . . .
          . . . X O O . . .
          . . . X X O . . .
          . . . . X O . . .
          . . . . X O . . .
          . . . . X O . . .
          . . . . X O . . .)",
       "",
       {31, 30}},
      {"dead stones inside both",
       R"(
          . . . X O . . . .
          X O O X O . . . .
          . X . X O . . . .
          . . . X O O . . .
          . . . X X O . . .
          . . . . X O . O .
          . . . . X O X X O
          . . . . X O . O .
          . . . . X O . . .)",
       "B8 C8 G3 H3",
       {31, 29}},
      {"two eyes live and one eye dies",
       R"(
          X . X . X O . . .
          X X X X X O . . .
          O O O O O O . . .
          . . . . . . . . .
          O O O O O O O O O
          X X X X X X X X X
          . . . . . . X X X
          . . . . . X O O O
          . . . . . X O . O)",
       "G2 G1 H2 J2 J1",
       {29, 18}},
      {"a seki in the corner",
       R"(
          . O O O . X O . .
          X X X X X X O . .
          O O O O O O O . .
          . . . . . . . . .
          O O O O O O O O O
          X X X X X X X X X)",
       "",
       {27, 15}},
      {"the stones that kill from inside live",
       R"(
          . X X . O X . . .
          O O O O O X . . .
          X X X X X X . . .
          . . . . . . . . .
          X X X X X X X X X
          O O O O O O O O O)",
       "A8 B8 C8 D8 E9 E8",
       {32, 27}},
  };
  for (const auto& [name, diagram, dead, score] : cases) {
    for (const Orientation orientation : AllOrientations) {
      Diagram board(diagram, Black, orientation);
      const Score counted = JudgePosition(board.state, BuiltKnowledge());
      SCOPED_TRACE(name + test::Draw(board.state));
      EXPECT_EQ(DeadStones(board), dead);
      EXPECT_EQ(counted.BlackTotal, score.BlackTotal);
      EXPECT_EQ(counted.WhiteTotal, score.WhiteTotal);
    }
  }
}

TEST(Judgement, AnOpeningMoveOnTheCentreIsNotDead) {
  GameState state;
  test::PlayMoves(state, "E5 C7");
  JudgePosition(state, BuiltKnowledge());
  EXPECT_FALSE(IsDead(state.PointStatus[CentrePoint]));
}

TEST(Judgement, TheValueIsTheLeadWithPrisonersAndTurnsWithEachPly) {
  Diagram board("XO/XO/XO/XO/XO/XO/XO/XO/XO");
  GameState& state = board.state;
  state.BlackPrisoners = 7;
  state.WhitePrisoners = 2;
  // The value is made of the prisoners alone here, 7 - 2 = 5. It changes sign for the other colour
  // and again at an odd search depth.
  EXPECT_EQ(EvaluatePosition(state, Black), 5);
  EXPECT_EQ(EvaluatePosition(state, White), -5);
  state.SearchDepth = 3;
  EXPECT_EQ(EvaluatePosition(state, Black), -5);
}

bool IsFinalStatus(const GameState& state, Cell point) {
  const int status = state.PointStatus[point];
  // A stone must have been given a status, while an empty point may keep NoStatus; the absolute
  // value puts the same bound on negative digits.
  if (!IsEmpty(state, point))
    return status != NoStatus && std::abs(EyeDigit(status)) <= MaxEyeDigit;
  return AnyOf(std::array{NoStatus, NeutralRegion, WhiteSide, BlackSide, WhiteTerritory,
                          CancelledTerritory, BlackTerritory, LibertyMark},
               [&](int code) { return status == code; });
}

TEST(Judgement, LeavesThePositionAsItWasAndNoWorkingMarks) {
  test::ForEachRandomPosition(20, 4, [](GameState& state) {
    const GameState before = state;
    JudgePosition(state, BuiltKnowledge());
    for (const Cell point : BoardPoints) {
      EXPECT_TRUE(IsFinalStatus(state, point)) << PointName(point) << state.PointStatus[point];
      // This mark may stay in ChainMap after a judgement, so it is wiped before the comparison
      // with the copy.
      if (state.ChainMap[point] == CaptureBackTrap) state.ChainMap[point] = NoMark;
    }
    EXPECT_TRUE(test::IsSamePosition(before, state));
    EXPECT_EQ(state.ScratchMap, before.ScratchMap);
    EXPECT_EQ(state.EyeRegionMark, before.EyeRegionMark);
  });
}

// The second state comes by value, so the caller's own stays unjudged and can serve for another
// call.
void ExpectSameVerdict(GameState& used, GameState fresh) {
  EXPECT_EQ(JudgePosition(used, BuiltKnowledge()), JudgePosition(fresh, BuiltKnowledge()));
  EXPECT_EQ(used.PointStatus, fresh.PointStatus);
  EXPECT_EQ(used.KeyPoint, fresh.KeyPoint);
}

TEST(Judgement, DoesNotDependOnAnEarlierAnalysis) {
  GameState used;
  test::ForEachRandomPosition(12, 5, [&](GameState& fresh) {
    // Copying just these parts keeps the old verdict and tables in the used state. Assigning the
    // whole state would wipe the very leftovers that this test is about.
    static_cast<Position&>(used) = fresh;
    static_cast<MoveRecord&>(used) = fresh;
    used.EngineIsBlack = fresh.EngineIsBlack;
    ExpectSameVerdict(used, fresh);  // After the position before it,
    ExpectSameVerdict(used, fresh);  // and after this very one.
  });
}

TEST(Judgement, TreatsTheStonesOfBothColoursAlike) {
  test::ForEachRandomPosition(12, 6, [](GameState& state) {
    GameState swapped = state;
    swapped.EngineIsBlack = !state.EngineIsBlack;
    for (Colour& content : swapped.Board) {
      if (IsStone(content)) content = Other(content);
    }
    JudgePosition(state, BuiltKnowledge());
    JudgePosition(swapped, BuiltKnowledge());
    // Empty points are left out because their codes name a colour: BlackTerritory in one state is
    // WhiteTerritory in the other.
    for (const Cell stone : StonesNewestFirst(state)) {
      EXPECT_EQ(state.PointStatus[stone], swapped.PointStatus[stone]) << PointName(stone);
    }
  });
}

}  // namespace
}  // namespace marlowin
