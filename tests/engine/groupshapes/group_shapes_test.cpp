/*
 * Runs PostShapeRules500 on small positions and checks which points a given rule number posts.
 * Table cases go through ExpectInAllOrientations with a rule number, a diagram and two strings
 * that name the expected letters for either side to move. Tests that build their own state follow
 * a fixed order: set up the position, call PrepareNode, post the rules, then read the posts back
 * by rule number.
 */
#include "engine/groupshapes/group_shapes.h"

#include <gtest/gtest.h>

#include "support/rule_cases.h"

namespace marlowin::test {
namespace {

TEST(GroupShapes, RulesRoundAnAnchor) {
  // A drawing starts at A9, so its blank rows and columns belong to the case: they set the
  // distance of the shape from the edges. Where the last two strings differ, the answer depends on
  // who is to move, and an empty string expects no post from that rule.
  ExpectInAllOrientations(PostShapeRules500,
                          {
                              {"a clamped chain extends", 546, R"(
        . . . . . .
        . . . . . .
        . . . O . .
        . X X X a .
        . . . O . .)",
                               "a", "a"},
                              {"the target depends on who plays", 509, R"(
        . . . . .
        . . . . .
        . . X O .
        . . b . .
        . O a . .)",
                               "a", "b"},
                              {"a wall jumps out, or its head is hit", 528, R"(
        . . . . . .
        O X . . . .
        O X . . . .
        O X b a . .
        . O . . . .)",
                               "a", "b"},
                              {"only the mover pushes into a tiger's mouth", 510, R"(
        . . . . . .
        . . . . . .
        . . X O . .
        . X X a O .
        . . . O . .
        . . . X . .)",
                               "a", ""},
                              {"the reader confirms a capture on the edge", 544, R"(
        . X O a . .
        . . O X O .
        . . . X . .)",
                               "a", "a"},
                              {"a link that is peeped at twice", 534, R"(
        . . . . . . .
        . . . . . . .
        . O X a O . .
        . . . b . X .
        . . X X . X .
        . . . . O . .)",
                               "a", "b"},
                          });
}

TEST(GroupShapes, Corners) {
  ExpectInAllOrientations(PostShapeRules500,
                          {
                              {"a knight's move that can be pushed through", 540, R"(
        . . . . .
        . . . . .
        . . . b X
        . . X a O)",
                               "a", "b"},
                              {"a prisoner on the 1-2 point", 527, R"(
        . O X O .
        a X X O .
        . X O O .
        X X O . .
        O O O . .)",
                               "a", "a"},
                          });
}

// The rule is written for an opposing stone above the anchor or to its left, and so finds the lower
// or the right-hand one of the two cuts.
TEST(GroupShapes, DoubleCutKeepsItsFourOrientations) {
  for (const Orientation orientation : AllOrientations) {
    Diagram diagram(R"(
        . . . . . .
        . . . . . .
        . . . . . .
        . O . X a .
        . . O O X .
        . O . X b .)",
                    White, orientation);
    PrepareNode(diagram.state);
    PostShapeRules500(diagram.state);
    // Cell numbers grow by 21 to the right and by 1 downwards, so the larger of the two cuts is
    // the lower or the right-hand one. As drawn that is 'b'; in other orientations it can be 'a',
    // which is why no fixed letter can be expected here.
    EXPECT_EQ(PointsPostedBy(diagram.state, 513), Points{std::max(diagram['a'], diagram['b'])})
        << Draw(diagram.state);
  }
}

TEST(GroupShapes, APassIsNoStoneOfAChain) {
  GameState state;
  // This reaches the position of the 534 case above by play, with two passes among White's moves.
  // After ten moves Black is to play, and the rule must still post D7.
  PlayMoves(state, "C7 B7 C5 E7 D5 E4 F6 pass F5 pass");
  PrepareNode(state);
  PostShapeRules500(state);
  EXPECT_EQ(PointsPostedBy(state, 534), Points{At("D7")});
}

TEST(GroupShapes, LeavesThePositionAsItWas) { ExpectOnlyPosts(PostShapeRules500); }

}  // namespace
}  // namespace marlowin::test
