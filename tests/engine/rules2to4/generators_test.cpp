#include "engine/rules2to4/generators.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "support/analysed.h"
#include "support/diagram.h"
#include "support/random_games.h"

namespace marlowin::test {
namespace {

using Generator = void (*)(GameState&);

// White's stones are the anchors. Each letter of `defence` and `attack` is one post.
struct Case {
  const char* name;
  int reason;
  const char* diagram;
  std::string_view defence;  // With White to move.
  std::string_view attack;   // With Black to move.
  int score = 0;
};

void CheckPosts(Generator generate, const Case& test, Colour mover, Orientation orientation) {
  Diagram diagram(test.diagram, mover, orientation);
  PrepareNode(diagram.state);
  generate(diagram.state);

  std::multiset<std::pair<Cell, int>> expected;
  for (const char point : mover == White ? test.defence : test.attack) {
    expected.emplace(diagram[point], test.score);
  }
  std::multiset<std::pair<Cell, int>> posted;
  for (const auto [point, score] : PostedBy(diagram.state, Reason{test.reason})) {
    posted.emplace(point, score);
  }
  EXPECT_EQ(posted, expected) << test.name << (mover == White ? ": defence" : ": attack")
                              << Draw(diagram.state);
}

void Check(Generator generate, std::initializer_list<Case> cases) {
  for (const Case& test : cases) {
    for (const Orientation orientation : AllOrientations) {
      CheckPosts(generate, test, White, orientation);
      CheckPosts(generate, test, Black, orientation);
    }
  }
}

TEST(ShapeRules, TwoLiberties) {
  Check(PostShapeRules200, {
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
                                "b", "a", 10},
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
                                "b", "", 1},
                               {"a second shape on the same copies", 212, R"(
                . . . . .
                . . . . .
                . . X . .
                . b O X .
                . . . . .
                . O . . .)",
                                "b", "", 2},
                               {"a shape mirrored about a pair of stones", 204, R"(
                . . . . . .
                . . . . . .
                . . . . . .
                . . X . . .
                a . O X O .
                O . O X O .
                . X X O . .)",
                                "", "a", 2},
                               {"a jump along the edge", 217, R"(
                . . b . O X .
                . O a . O X .
                . . . X X . .)",
                                "b", "a", 6},
                               {"a shape in the corner", 227, R"(
                . . . .
                b X . .
                . O X .
                O . . .)",
                                "b", "", 2},
                               {"a net across a two-point jump", 203, R"(
                . . X . X X . .
                . . X O O O X .
                . X O a . O X .
                . O . b . O X .
                . . . . . X . .)",
                                "b", "a", 1},
                               {"a connection that would come too late", 235, R"(
                . . . X . . .
                . . . O X X .
                . X O b O . .
                . X O X a . .
                . . X O . . .)",
                                "b", "a", 10},
                               {"a two-point eye open to a throw-in", 229, R"(
                O O X X .
                . a O X .
                . O b . .)",
                                "b", "a", 5},
                               {"one eye against none", 215, R"(
                . O X O . .
                O . X a X .
                . O X O . .
                . . O . . .)",
                                "", "a", 7},
                               {"a throw-in on adjacent liberties", 240, R"(
                . b O . .
                O O X X .
                X X O . .
                . X O . .
                . O . . .)",
                                "b", "", 8},
                           });
}

TEST(ShapeRules, ThreeLiberties) {
  Check(PostShapeRules300, {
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
                                "b", "a", 2},
                               {"two cuts round a short chain", 319, R"(
                . . . . . . . . .
                . . . . . . X . .
                . . . . . O O X .
                . . . . O X X b .
                . . . . . O . a .)",
                                "b", "a", 1},
                               {"a cut inside territory", 339, R"(
                . . . X X X . .
                . X X O O O X .
                X . O a . . . .
                . O . b . . . .
                X O X X X . X .)",
                                "b", "a", 5},
                               {"an eye space on the edge", 312, R"(
                . . . . . .
                . O X . X .
                . . O X . .
                a . O X . .
                b O O X . .
                . X X . . .)",
                                "b", "a", 5},
                           });
}

TEST(ShapeRules, FourLiberties) {
  Check(PostShapeRules400, {
                               {"an undermined chain jumps", 409, R"(
                . . . . .
                . X . . .
                . . O X .
                . . O X .
                . . a O .
                . . b . .)",
                                "b", "a", 5},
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
                                "b", "a", 10},
                           });
}

TEST(ShapeRules, LeaveThePositionAsTheyFoundIt) {
  ForEachRandomPosition(40, 1, [](GameState& state) {
    PrepareNode(state);
    const GameState before = state;
    for (const Generator generate : {PostShapeRules200, PostShapeRules300, PostShapeRules400}) {
      generate(state);
      EXPECT_TRUE(IsSamePosition(before, state));
      EXPECT_TRUE(static_cast<const Judgement&>(state) == before);
      EXPECT_TRUE(static_cast<const ChainTactics&>(state) == before);
    }
  });
}

}  // namespace
}  // namespace marlowin::test
