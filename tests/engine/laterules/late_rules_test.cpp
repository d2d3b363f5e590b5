/*
 * Checks PostShapeRules600 in two ways. Diagram cases go through the shared rule helpers, each
 * with a reason number and the points expected. The key point rules run on a group whose standing
 * is written by hand: a test lays down marks, runs the generator and compares the posts of one
 * reason. Marks stay between runs, and several tests build on that.
 */
#include "engine/laterules/late_rules.h"

#include <gtest/gtest.h>

#include "rules/walks.h"
#include "support/rule_cases.h"

namespace marlowin::test {
namespace {

TEST(LateRules, Shapes) {
  ExpectInAllOrientations(PostShapeRules600,
                          {
                              {"a covered stone holds its knight's move, or is cut off", 668, R"(
        . . . .
        . . . .
        . . X O
        . . b a
        . . . X)",
                               "a", "b", 1},
                              {"only the opponent wedges into a jump", 646, R"(
        . . .
        . . .
        . X .
        . a O
        . X .)",
                               "", "a"},
                              {"a monkey jump can be cut in the middle", 672, R"(
        . . . .
        . . . .
        X . X .
        . a O .
        . . . .
        . X . .)",
                               "a", "a"},
                              {"a 2-2 stone between two others", 648, R"(
        . . . . . X
        a X O . . X
        O b . . . X
        . X . . . X
        X X X X X X)",
                               "a", "b"},
                              {"a hane at two stones in the corner", 660, R"(
        . . . . . .
        b X O O . .
        a X O . O .
        O O X O . .
        . O X O . .
        O X . X . .
        X . X . . .)",
                               "a", "b"},
                          });
}

// A black group whose standing and key points the test lays down, in place of the analysis.
class WeakGroup : public Diagram {
 public:
  WeakGroup(Colour mover, Orientation orientation)
      : Diagram(R"(
            . . . . . . .
            . . . . . . .
            . . d . . . .
            . . . X a j .
            . . . X b . .)",
                mover, orientation) {
    // D6 and D5 form one chain, whose number indexes the chain tables below. The eye digit goes
    // into PointStatus, GroupEyeDigit and ChainRating alike, so a change to one needs the same
    // change in the others.
    const ChainId chain = state.ChainMap[(*this)["D6"]];
    for (const Cell stone : StonesOfChain(state, chain)) {
      state.PointStatus[stone] = Enclosed + GroupIdStep + EyeAndAHalf;
    }
    state.GroupEyeDigit[chain] = EyeAndAHalf;
    state.ChainRating[chain] = EnclosedRating + EyeAndAHalf;
    state.GroupSize[chain] = 2;
    state.ChainHandled[chain] = 1;
  }

  // Overwrites the points named and leaves earlier marks standing, so successive calls add up.
  void Mark(std::string_view names, int code) {
    for (const char name : names) state.KeyPoint[(*this)[name]] = code;
  }

  // Only the two lists of posts are cleared here. Anything else the generator left in the state
  // carries over into the next call.
  std::vector<Candidate> Posts(int reason) {
    state.Candidates.clear();
    state.ReasonLog.clear();
    PostShapeRules600(state);
    return PostedBy(state, Reason{reason});
  }
};

using Posts = std::vector<Candidate>;

class LateRulesOnKeyPoints : public testing::TestWithParam<Orientation> {};

// The second run must post the connection again, so a note that it was already offered may not
// outlive the first run.
TEST_P(LateRulesOnKeyPoints, AConnectionIsOfferedOnceAtEachNode) {
  WeakGroup group(White, GetParam());
  group.Mark("j", key::SharedConnection);
  EXPECT_EQ(group.Posts(665), (Posts{{group['j'], 12}}));
  EXPECT_EQ(group.Posts(665), (Posts{{group['j'], 12}}));
}

// The marks add up: d is diagonal to D6, j a one-point jump from it, and a adjacent. Each new mark
// takes over the single post although the weaker ones still stand.
TEST_P(LateRulesOnKeyPoints, AnAdjacentConnectionBeatsAJumpAndAJumpBeatsADiagonal) {
  WeakGroup group(White, GetParam());
  group.Mark("d", key::Connection(Black));
  EXPECT_EQ(group.Posts(601), (Posts{{group['d'], 7}}));
  group.Mark("j", key::Connection(Black));
  EXPECT_EQ(group.Posts(601), (Posts{{group['j'], 7}}));
  group.Mark("a", key::Connection(Black));
  EXPECT_EQ(group.Posts(601), (Posts{{group['a'], 7}}));
}

TEST_P(LateRulesOnKeyPoints, AGroupGetsOneEyeMoveFromTheFirstRuleThatFits) {
  WeakGroup group(Black, GetParam());
  group.Mark("ab", key::EyeMaker(Black));
  EXPECT_EQ(group.Posts(625), (Posts{{group['b'], 2}}));

  // Reason 616 now takes the group's one eye move with a, so 625 posts nothing although b is still
  // marked as an eye maker.
  group.Mark("a", key::HalfEyePush);
  EXPECT_EQ(group.Posts(616), (Posts{{group['a'], 2}}));
  EXPECT_EQ(group.Posts(625), Posts{});
}

// Unlike two eye rules, 613 and 620 both post for the same group in the same position.
TEST_P(LateRulesOnKeyPoints, AWayOutDoesNotUseUpTheEyeMove) {
  WeakGroup group(Black, GetParam());
  group.Mark("a", key::SharedOpening);
  group.Mark("d", key::ShapeVitalPoint);
  EXPECT_EQ(group.Posts(613), (Posts{{group['a'], 4}}));
  EXPECT_EQ(group.Posts(620), (Posts{{group['d'], 2}}));
}

TEST_P(LateRulesOnKeyPoints, AnOpeningThatMayNotBePlayedHidesThoseBehindIt) {
  WeakGroup group(Black, GetParam());
  group.Mark("bj", key::SharedOpening);
  // The point b touches D5, and j lies a jump away from D6. Barring b must not make the rule go on
  // to j, which is still marked.
  group.state.ChainMap[group['b']] = SelfAtariPoint;
  EXPECT_EQ(group.Posts(613), Posts{});
}

INSTANTIATE_TEST_SUITE_P(Orientations, LateRulesOnKeyPoints, testing::ValuesIn(AllOrientations));

TEST(LateRules, LeavesThePositionAsItWas) { ExpectOnlyPosts(PostShapeRules600); }

}  // namespace
}  // namespace marlowin::test
