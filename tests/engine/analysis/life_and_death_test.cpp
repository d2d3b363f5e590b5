/*
 * Checks the verdicts on life, seki, half eyes and weak groups. Analysed runs the full analysis
 * with a default-built KnowledgeData, and the tests read the statuses, key points and extra points
 * it leaves. The tests for vital points and weak stone links go round it: they write the input of
 * one step by hand and call that step directly.
 */
#include <gtest/gtest.h>

#include "engine/analysis/analysis.h"
#include "engine/analysis/eye_credits.h"
#include "engine/analysis/weak_links.h"
#include "engine/knowledge/knowledge_data.h"
#include "rules/walks.h"
#include "support/diagram.h"

namespace marlowin::analysis {
namespace {

using test::Diagram;

Diagram Analysed(std::string_view text, Orientation orientation = I) {
  // Built once and shared by all calls, which is possible because it stays constant.
  static const KnowledgeData noKnowledge;
  Diagram board(text, Black, orientation);
  AnalysePosition(board.state, noKnowledge);
  return board;
}

// In the first case both sides have A9 and E9 as their last two liberties, so whoever fills one
// can be captured at the other. In the second each side has an eye of its own and C9 is shared.
TEST(Seki, BothSidesLiveAndTheLibertiesCountForNobody) {
  const struct {
    const char* name;
    const char* diagram;  // a and b are liberties.
    const char* inner;
    const char* outer;
  } cases[] = {
      {"no eyes, two shared liberties", R"(
          a O O O b X O
          X X X X X X O
          O O O O O O O)",
       "B9", "A8"},
      {"an eye each, one shared liberty", R"(
          a O b X . X O
          O O O X X X O
          X X X O O O O
          . . X O . . .)",
       "B9", "D9"},
      {"a group of two chains inside another", R"(
          a O b O O X O
          X X O . X X O
          X X X X X X O
          O O O O O O O)",
       "B9", "A8"},
      {"two stones in a corner too cramped to take them", R"(
          a O X b X O
          O . X . X O
          X X X X O O
          O O O O O O)",
       "B9", "C9"},
  };
  for (const auto& [name, diagram, inner, outer] : cases) {
    for (const Orientation orientation : AllOrientations) {
      Diagram board = Analysed(diagram, orientation);
      // The liberties are checked after the territory estimate, so that step must not hand them to
      // a side either.
      EstimateTerritory(board.state);
      const auto& status = board.state.PointStatus;
      SCOPED_TRACE(name + test::Draw(board.state));
      EXPECT_TRUE(IsSound(status[board[inner]]));
      EXPECT_TRUE(IsSound(status[board[outer]]));
      for (const Cell liberty : {board['a'], board['b']}) {
        EXPECT_NE(status[liberty], BlackTerritory);
        EXPECT_NE(status[liberty], WhiteTerritory);
      }
    }
  }
}

// D8 has D9 as its last liberty, so Black can take it at any time, which brings Black 1 extra
// point. The two stones E8 and E9 of the second board also depend on D9 and bring 3.
TEST(Seki, StonesGivenUpInsideItAreCountedForTheirCaptor) {
  const Diagram single = Analysed(R"(
      . O X . X O
      O . X O X O
      X X X X X O
      O O O O O O)");
  EXPECT_EQ(single.state.PointStatus[single["C9"]], Seki);
  EXPECT_EQ(single.state.KeyPoint[single["D8"]], key::SekiSacrifice);
  EXPECT_EQ(single.state.BlackExtra, 1);

  const Diagram pair = Analysed(R"(
      . O X . O X O
      O . X X O X O
      X X X X X X O
      O O O O O O O)");
  EXPECT_EQ(pair.state.PointStatus[pair["E8"]], Settled);
  EXPECT_EQ(pair.state.BlackExtra, 3);
  EXPECT_EQ(pair.state.WhiteExtra, 0);
}

// A9 is a full eye already. C9 becomes the second one if Black closes it at D9, so the group
// stands between one eye and two.
TEST(HalfEyes, AnOpenEyeAddsOneAndItsMouthIsMarked) {
  for (const Orientation orientation : AllOrientations) {
    const Diagram board = Analysed(R"(
        . X . * . O
        X X X X O O
        O O O O O .)",
                                   orientation);
    EXPECT_EQ(EyeDigit(board.state.PointStatus[board["B9"]]), EyeAndAHalf);
    EXPECT_EQ(board.state.KeyPoint[board['*']], key::BlackEyeMaker);
  }
}

// On the first board a White stone on D6 is held from three sides and has one liberty, D7, so it
// is lost and the eyes are raised to ManyEyes. On the second it has three liberties and can stay,
// so the digit keeps the value written below.
TEST(VitalPoints, AGroupLivesWhenTheOpponentCannotStayOnItsVitalPoint) {
  for (const auto& [diagram, digit] :
       {std::pair{"./././..X*X/...X", ManyEyes}, {"./././..X*", EyeAndAHalf}}) {
    Diagram board(diagram);
    GameState& state = board.state;
    for (const Cell stone : StonesNewestFirst(state)) {
      state.PointStatus[stone] = Enclosed + GroupIdStep + EyeAndAHalf;
    }
    state.KeyPoint[board['*']] = key::ShapeVitalPoint;
    CreditSafeVitalPoints(state);
    EXPECT_EQ(EyeDigit(state.PointStatus[board["C6"]]), digit);
    // The mark must survive in both cases: crediting the eyes does not use it up.
    EXPECT_EQ(state.KeyPoint[board['*']], key::ShapeVitalPoint);
  }
}

TEST(WeakGroups, TheLinkToASettledStoneIsFound) {
  const struct {
    const char* name;
    const char* diagram;  // The weak stone is C6, the settled one #.
  } cases[] = {
      {"diagonal", "./././..X*/..O#"},
      {"jump", "./././..X*#"},
      {"two-point jump, pressed near by", "././...O/..X*.#"},
      {"two-point jump, pressed further on", "././....O/..X.*#"},
      {"round a wedge", "././...O/..XO#/...*"},
      {"knight's move", "./././..X/...*#"},
      {"large knight's move", "./././..X.*/.....#"},
      {"three-point jump", "./././..X.*.#"},
      {"long diagonal", "./././..X/...*/....#"},
      {"four-point jump", "./././..X.*..#"},
      {"out of reach", "./././..X/./././......#"},
  };
  for (const auto& [name, diagram] : cases) {
    for (const Orientation orientation : AllOrientations) {
      Diagram board(diagram, Black, orientation);
      CellSet settled;
      // The stone drawn as # is the last move, which is how it gets into the set. A diagram
      // without * expects NoPoint, as in the case out of reach.
      settled.Insert(board.state.LastMove());
      EXPECT_EQ(FindWeakStoneLink(board.state, settled, board["C6"]), board['*'])
          << name << test::Draw(board.state);
    }
  }
}

// Black at C6 joins B6 to C7, and this open link is enough to keep the group from being called
// enclosed.
TEST(WeakGroups, AGroupThatCanLinkUpIsNotEnclosed) {
  const Diagram board = Analysed(R"(
      . . . . . .
      . O O . . .
      . O X X . .
      . X * O O .)");
  EXPECT_EQ(board.state.KeyPoint[board['*']], key::Connection(Black));
  EXPECT_FALSE(IsEnclosed(board.state.PointStatus[board["B6"]]));
}

}  // namespace
}  // namespace marlowin::analysis
