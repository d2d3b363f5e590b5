/*
 * Poses fights over chains with two or three liberties, with Black to move: attack, defence, nets
 * and points that serve two chains at once. Many cases go through CheckPosts, which compares the
 * log of a single rule. Where a rule must leave a chain alone, or where one input has to be
 * controlled, the test runs the analysis itself and then calls the rule on an Anchor for that
 * chain. Such tests read Candidates directly, so they also show what reached the move list.
 */
#include "cases.h"
#include "engine/search/tactics/three_liberty_defence.h"
#include "engine/search/tactics/two_liberty_defence.h"

namespace marlowin::test {
namespace {

// In the ladder White's D6 has the liberties D5 and E6, and Black takes D5 so that it must run
// beneath the wall on D7 and E7. A white stone on H2 breaks that ladder, and then nothing is
// posted. On the second line the block at F8 leaves E8 just the edge point E9.
TEST(TwoLiberties, Attack) {
  CheckPosts(
      reason::TwoLibertyAttack,
      {
          {"a ladder", ". / . / . . . X X / . . X @ / . . . *", {{'*', 1}}, "D6", UnderAttack},
          {"a broken ladder", ". / . / . . . X X / . . X @ / . / . / . / . . . . . . . O", {}},
          {"a second-line stone is driven to the edge",
           ". / . . . X @ * / . . . . X",
           {{'*', 1}},
           "E8",
           UnderAttack},
          {"a chain with room on both sides", ". / . / . / . . . X @ X", {}},
      });
}

// The defender takes the point where the ladder would start: D5 for Black's D6, the same point
// that the attack above uses. With a black stone on H2 the ladder does not work, so no move is
// spent on it.
TEST(TwoLiberties, Defence) {
  CheckPosts(
      reason::TwoLibertyDefence,
      {
          {"out of a ladder",
           ". / . / . . . O O / . . @ X / . . . *",
           {{'*', 1}},
           "D6",
           UnderAttack},
          {"the ladder is broken", ". / . / . . . O O / . . @ X / . / . / . / . . . . . . . X", {}},
          {"a stone that has crept into the corner is let go", ". / . . O / X @", {}},
      });
}

// Either extension leaves two liberties and no attacker is in atari. With no false eye to fill,
// the chain is left as it stands: no ladder is read, so it is neither posted, nor given up, nor
// given the point where a ladder would start.
TEST(TwoLiberties, NoDefenceWhenEitherExtensionGivesTwoLiberties) {
  for (const Orientation orientation : AllOrientations) {
    Diagram diagram(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . O . .
        . . . O . . . O .
        . O O . . . X X .
        . O X X . . . . .
        X X @ . . . X . .
        . O . . . . . . .)",
                    Black, orientation);
    GameState& state = diagram.state;
    SCOPED_TRACE(Draw(state));
    AnalyseNode(state);
    // The chain is A3 and B3, with the liberties A4 and A2. Extending to A4 leaves A5 and A2, and
    // extending to A2 leaves A1 and A4, so there are two liberties either way.
    const Anchor chain(state, diagram["B3"]);
    const int status = state.PointStatus[chain];
    // Called directly and not through RunTactics, so that no other chain rule can fill Candidates
    // or change the status just noted.
    tactics::PostDefendTwoLibertyChain(chain);
    EXPECT_TRUE(state.Candidates.empty());
    EXPECT_EQ(state.PointStatus[chain], status);
    EXPECT_EQ(state.AtariLiberty[chain.Chain()], NoPoint);
  }
}

// The move is read with a trial stone on it, and the list refuses an occupied point.
TEST(TwoLiberties, ADiagonalDefenceReachesTheCandidateList) {
  Diagram diagram("X . O O / . * X / O");
  RunTactics(diagram.state);
  // The star is B8, diagonal to Black's A9, whose own liberties are A8 and B9. The test looks in
  // Candidates because a post that was merely logged would not be enough.
  EXPECT_TRUE(AnyOf(diagram.state.Candidates,
                    [&](const Candidate& candidate) { return candidate.point == diagram['*']; }));
}

// The net at E5 touches both liberties of D6, D5 and E6, without touching the stone itself. The
// same point serves the defender when the colours are exchanged. Without the black stones on C5
// and E7 the net does not hold, and nothing is posted.
TEST(TwoLiberties, Net) {
  CheckPosts(reason::TwoLibertyNet, {
                                        {"where both ladders fail",
                                         R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X X . . . .
        . . X @ . . . . .
        . . X . * . . . .
        . . . . . . . . .
        . . O . . . O . .)",
                                         {{'*', 1}},
                                         "D6"},
                                        {"the mover escapes at the same point",
                                         R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . @ O . . . .
        . . O X . . . . .
        . . O . * . . . .
        . . . . . . . . .
        . . X . . . X . .)",
                                         {{'*', 1}},
                                         "D6"},
                                        {"a net with a hole", ". / . / . . . X / . . X @", {}},
                                    });
}

// Black's E6 leaves White's D6 with C6 and F6 with G6, so one move threatens two chains. It is
// posted once for each, and the multimap keeps both entries, where a map would drop the second and
// hide a missing post.
TEST(TwoLiberties, SharedLiberties) {
  CheckPosts(reason::Connection, {
                                     {"a double atari, posted for each chain",
                                      R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . X . . .
        . O . O * @ . O .
        . . . X . X . . .)",
                                      {{'*', 3}, {'*', 3}},
                                      "F6",
                                      UnderAttack},
                                     {"the connection against it",
                                      R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . O . O . . .
        . X . X * X . X .
        . . . O . @ . . .)",
                                      {{'*', 3}, {'*', 3}},
                                      "F6",
                                      UnderAttack},
                                 });
}

// The stone on D9 has three liberties, and E8 stands between it and its friend on G8. The two
// stones on D8 and E8 are stopped at F8, but with a white stone already on G8 they can link up, so
// the attack is not posted.
TEST(ThreeLiberties, Attack) {
  CheckPosts(reason::ThreeLibertyAttack,
             {
                 {"an edge stone is cut off", ". . . @ / . . . . * . O / . . . X", {{'*', 3}}},
                 {"two stones on the second line",
                  R"(
        . . . . . . . . .
        . . X O @ * . . .
        . . X X X . . . .)",
                  {{'*', 2}},
                  "E8"},
                 {"they can jump to a friend",
                  R"(
        . . . . . . . . .
        . . X O @ . O . .
        . . X X X . . . .)",
                  {}},
                 {"a stone in the open", ". / . / . / . . . X @", {}},
             });
}

TEST(ThreeLiberties, Defence) {
  struct Case {
    const char* name;
    const char* diagram;  // The chain is the black one played last.
    int eyes;
  };
  // The first two diagrams hold the same stones and differ only in the eyes given to the group.
  // Black's D8 and E8 have the liberties D9, E9 and F8. With two eyes the group defends at F7,
  // with one it is left.
  for (const auto& [name, text, eyes] : std::initializer_list<Case>{
           {"a chain of a living group steps up", ". / . . O X # . / . . O O O *", TwoEyes},
           {"that of a dying group is left", ". / . . O X # . / . . O O O", OneEye},
           {"it can jump to a friend", ". / . . O X # . X / . . O O O", TwoEyes},
           {"it has room", ". / . / . / . . . O #", TwoEyes},
       }) {
    for (const Orientation orientation : AllOrientations) {
      Diagram diagram(text, Black, orientation);
      GameState& state = diagram.state;
      AnalyseNode(state);
      const Anchor chain(state, state.LastMove());
      // Overwrites the analysed eye count of the chain's group, so it must come after AnalyseNode
      // and before the rule is called.
      state.GroupEyeDigit[chain.Chain()] = eyes;
      tactics::PostDefendThreeLibertyChain(chain);
      // An empty list counts as NoPoint, which is also what the diagram gives for a missing star,
      // so one comparison serves the cases with and without a move.
      EXPECT_EQ(state.Candidates.empty() ? NoPoint : state.Candidates[0].point, diagram['*'])
          << name << Draw(state);
    }
  }
}

}  // namespace
}  // namespace marlowin::test
