/*
 * Tests the tactics that look beyond one chain's liberties: answers to the last move along the
 * edge, ko threats, the bonus of chains around a weak group, and the score margin. Most cases run
 * the analysis and then the tactics through RunTactics, while the ko test calls its rule directly.
 * The final test runs the tactics over random positions and checks that these stay unchanged.
 */
#include "cases.h"
#include "engine/search/tactics/ko_threats.h"
#include "rules/moves.h"
#include "support/random_games.h"

namespace marlowin::test {
namespace {

// A block is worth more with a longer wall behind it: White's E9 is answered at F9 for 4 when
// Black has E8 and E7, but at F8 for 3 when E8 stands alone.
TEST(LastMove, AnswersAlongTheEdge) {
  CheckPosts(reason::BlockHane,
             {
                 {"a hane is blocked", ". . . . @ * / . . . O X . / . . . O X", {{'*', 4}}},
                 {"a short wall gives way", ". . . . @ . / . . . O X *", {{'*', 3}}},
             });
  CheckPosts(reason::BlockSecondLine,
             {
                 {"a slide is blocked", ". / . . . . @ * / . . . . X X", {{'*', 4}}},
                 {"a long wall needs no block", ". / . . . . @ . / . . . . X X X", {}},
             });
  CheckPosts(reason::CoverEdgeStone,
             {
                 {"by a jump", ". . . . @ . / . . . O X . * / . . . O X", {{'*', 2}}},
                 {"solidly from a short wall", ". . . . @ . / . . . O X *", {{'*', 2}}},
             });
}

TEST(LastMove, APassIsNotAnswered) {
  Diagram diagram(". . . . @ . / . . . O X . / . . . O X");
  PlayMove(diagram.state, Black, Pass);
  // White's pass gives the turn back to Black. The stone on E9 still has the shape of a hane, but
  // it is no longer the last move, so the rule must stay silent.
  PlayMove(diagram.state, White, Pass);
  RunTactics(diagram.state);
  EXPECT_TRUE(PostedBy(diagram.state, reason::BlockHane).empty());
}

TEST(KoThreats, AreMadeOnlyWhileAConnectionHangsOnTheKo) {
  const auto threats = [](int keyPoint) {
    Diagram diagram(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . X O . . .
        . . . X k X O . .
        . . . . X O . . .
        . . . . . . . . .
        . X O X . . . . .)");
    GameState& state = diagram.state;
    // White takes F6 from E6 and so makes the ko. The threat expected below is C2, which leaves
    // White's C3 with one liberty, C4.
    PlayMove(state, White, diagram['k']);
    AnalyseNode(state);
    // Set by hand after the analysis, so that the two calls of the lambda differ in nothing but
    // this value.
    state.KeyPoint[FindKoPoint(state)] = keyPoint;
    tactics::PostKoThreats(state);
    return ScoresBy(state, reason::KoThreat);
  };
  EXPECT_EQ(threats(key::SharedConnection), (Scores{{At("C2"), 5}}));
  EXPECT_TRUE(threats(key::None).empty());
}

TEST(ChainTactics, AWeakGroupIsAtStakeInTheChainsAroundIt) {
  Diagram diagram("X X . O / O O O O / . / . / . / . / . . . . . . O");
  GameState& state = diagram.state;
  RunTactics(state);
  // The white chain through A8 shuts in the black stones on A9 and B9 and earns the bonus. The
  // lone stone on G3 is far from them and earns none.
  EXPECT_EQ(state.ChainBonus[state.ChainMap[At("A8")]], 2);
  EXPECT_EQ(state.ChainBonus[state.ChainMap[At("G3")]], 0);
}

// The margin is counted from the mover's side, so the same komi lowers it for Black and raises it
// for White.
TEST(ChainTactics, ScoreMarginAllowsForKomi) {
  const auto margin = [](Colour mover, bool noKomi) {
    Diagram diagram(". / . / . . X . . . O", mover);
    diagram.state.NoKomi = noKomi;
    RunTactics(diagram.state);
    return diagram.state.ScoreMargin;
  };
  EXPECT_EQ(margin(Black, false), margin(Black, true) - WholeKomi);
  EXPECT_EQ(margin(White, false), margin(White, true) + WholeKomi);
}

TEST(ChainTactics, LeaveRandomPositionsAsTheyWere) {
  ForEachRandomPosition(60, 5, [&](GameState& state) {
    AnalyseNode(state);
    // The copy is taken after the analysis, so the comparison covers what PostChainTactics does
    // and nothing earlier.
    const GameState before = state;
    PostChainTactics(state);
    EXPECT_TRUE(IsSamePosition(before, state));
    for (const TracedCandidate& post : state.ReasonLog) {
      EXPECT_TRUE(IsOnBoard(post.point) && IsEmpty(state, post.point)) << Draw(state);
      EXPECT_GT(post.score, 0);
    }
  });
}

}  // namespace
}  // namespace marlowin::test
