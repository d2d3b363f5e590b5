/*
 * Checks three shape generators by diagrams laid on the board in all orientations. A case ties a
 * reason number to the points that rule should post for the attacker and for the defender, which
 * may be one shared point or two different ones. The rows count from the edge of the board, so the
 * empty rows above a shape belong to the case: a shape drawn in the fourth row stands on the
 * fourth line, and removing a row would move it. A last test runs each generator for its side
 * effects.
 */
#include "engine/rules2to4/generators.h"

#include <gtest/gtest.h>

#include "support/rule_cases.h"

// White's stones are the anchors, so each case names Black's attack and then White's defence.

namespace marlowin::test {
namespace {

// In the case for 213 White's B6 has the liberties B7 and B5. Black takes B5, which also parts it
// from C5; White instead plays D6, which leaves the black stone C6 only C7. The two cases for 223
// belong together: the shape is the same, but in the first the white stone is the last move, drawn
// as @, and in the second it is not. The first also shows that a symmetric shape posts on both
// sides of the stone, one point for each copy that fits.
TEST(ShapeRules, TwoLiberties) {
  ExpectInAllOrientations(PostShapeRules200,
                          {
                              {"the same point for both sides", 254, R"(
        . . . . . .
        . . X O O .
        . . O X . .
        . . * . . .)",
                               "*", "*", 7},
                              {"a point for each side", 213, R"(
        . . . . . .
        . . . . . .
        . . . . . .
        X O X b O .
        . a O . . .)",
                               "a", "b", 10},
                              {"every copy posts", 223, R"(
        . . . . . .
        . . . . . .
        . . . . . .
        . . . a . .
        . . X @ X .
        . . . b . .)",
                               "ab", "ab", 11},
                              {"but not for a dead stone that is not the last move", 223, R"(
        . . . . . .
        . . . . . .
        . . . . . .
        . . . . . .
        . . X O X .)",
                               "", ""},
                              {"a final test on the first match", 208, R"(
        . . . . . . . . .
        . . . . . . X . .
        . . . . . . O X .
        . . . . . O b O .
        . . . . . . X . .)",
                               "", "b", 1},
                              {"a second shape on the same copies", 212, R"(
        . . . . .
        . . . . .
        . . X . .
        . b O X .
        . . . . .
        . O . . .)",
                               "", "b", 2},
                              {"a shape mirrored about a pair of stones", 204, R"(
        . . . . . .
        . . . . . .
        . . . . . .
        . . X . . .
        a . O X O .
        O . O X O .
        . X X O . .)",
                               "a", "", 2},
                              {"a jump along the edge", 217, R"(
        . . b . O X .
        . O a . O X .
        . . . X X . .)",
                               "a", "b", 6},
                              {"a shape in the corner", 227, R"(
        . . . .
        b X . .
        . O X .
        O . . .)",
                               "", "b", 2},
                              {"a net across a two-point jump", 203, R"(
        . . X . X X . .
        . . X O O O X .
        . X O a . O X .
        . O . b . O X .
        . . . . . X . .)",
                               "a", "b", 1},
                              {"a connection that would come too late", 235, R"(
        . . . X . . .
        . . . O X X .
        . X O b O . .
        . X O X a . .
        . . X O . . .)",
                               "a", "b", 10},
                              {"a two-point eye open to a throw-in", 229, R"(
        O O X X .
        . a O X .
        . O b . .)",
                               "a", "b", 5},
                              {"one eye against none", 215, R"(
        . O X O . .
        O . X a X .
        . O X O . .
        . . O . . .)",
                               "a", "", 7},
                              {"a throw-in on adjacent liberties", 240, R"(
        . b O . .
        O O X X .
        X X O . .
        . X O . .
        . O . . .)",
                               "", "b", 8},
                          });
}

// Where both sides want the same point, it is usually one that joins two white chains. In the case
// for 307 C6 touches both C7 and D6, so Black cuts there and White connects; in the case for 302
// A6 does the same for A8-A7 and B6-B5. The two cases for 328 are a pair, one where the net works
// and one where the stone has room behind it, and they guard the rule from both sides.
TEST(ShapeRules, ThreeLiberties) {
  ExpectInAllOrientations(PostShapeRules300,
                          {
                              {"a third-line cutting point", 307, R"(
        . . . . . .
        . . . . . .
        . . O X X .
        . . * O . .)",
                               "*", "*", 1},
                              {"a peep with nothing behind the jump", 315, R"(
        . . . . . . .
        . . . . . . .
        . . . . . . .
        . . X O * O .
        . . . . X . .)",
                               "*", "*", 4},
                              {"a net", 328, R"(
        . . . . . . . * .
        . . O . X O O . X
        . . . . O X X X .)",
                               "*", "*", 7},
                              {"no net round a stone with room behind it", 328, R"(
        . . . . . . .
        . . . . . . .
        . . . . . . .
        . . . O . X .
        . . . X X . .)",
                               "", ""},
                              {"a throw-in", 302, R"(
        . . . .
        O X . .
        O X . .
        * O X .
        . O X .)",
                               "*", "*", 2},
                              {"a cut and a ladder", 318, R"(
        . . . . . . . .
        . . . . O X . .
        . . . . a O X .
        . . . . . b . .)",
                               "a", "b", 2},
                              {"two cuts round a short chain", 319, R"(
        . . . . . . . . .
        . . . . . . X . .
        . . . . . O O X .
        . . . . O X X b .
        . . . . . O . a .)",
                               "a", "b", 1},
                              {"a cut inside territory", 339, R"(
        . . . X X X . .
        . X X O O O X .
        X . O a . . . .
        . O . b . . . .
        X O X X X . X .)",
                               "a", "b", 5},
                              {"an eye space on the edge", 312, R"(
        . . . . . .
        . O X . X .
        . . O X . .
        a . O X . .
        b O O X . .
        . X X . . .)",
                               "a", "b", 5},
                          });
}

// In the case for 409 the chain C7-C6 has the liberties C8, B7, B6 and C5. Black blocks directly
// below it at C5, while White goes one point further and jumps to C4, so the two answers differ by
// one point along the same column.
TEST(ShapeRules, FourLiberties) {
  ExpectInAllOrientations(PostShapeRules400, {
                                                 {"an undermined chain jumps", 409, R"(
        . . . . .
        . X . . .
        . . O X .
        . . O X .
        . . a O .
        . . b . .)",
                                                  "a", "b", 5},
                                                 {"a jump with two cuts", 402, R"(
        . . . . .
        . . . . .
        . O * O .
        . . X . .)",
                                                  "*", "*", 1},
                                                 {"a double threat", 403, R"(
        . . . . .
        . . . . .
        . . X O .
        . X O . .
        . X O . .
        . * X O .)",
                                                  "*", "*", 2},
                                                 {"a wall and its extension", 404, R"(
        . . . O X X X . .
        . . . . . . a O .
        . . . . . b . . .
        . . . . . . X . .)",
                                                  "a", "b", 10},
                                             });
}

TEST(ShapeRules, LeaveThePositionAsTheyFoundIt) {
  // The generators are listed by hand, so another one gets this check only when it is added here.
  for (const Generator generator : {PostShapeRules200, PostShapeRules300, PostShapeRules400}) {
    ExpectOnlyPosts(generator);
  }
}

}  // namespace
}  // namespace marlowin::test
