/*
 * Checks which point is preferred when a solid connection on c is considered. Each diagram is
 * prepared as a node, the newest stone becomes the anchor, and the returned point is compared with
 * the star. The table holds shapes whose answer turns with the board; a separate test holds one
 * whose answer depends on how the board is turned.
 */
#include "engine/laterules/better_shape.h"

#include <gtest/gtest.h>

#include "support/analysed.h"
#include "support/diagram.h"

namespace marlowin::test {
namespace {

// Black's newest stone means to connect on c; the star is the better point, if there is one.
Cell BetterPoint(Diagram& diagram) {
  PrepareNode(diagram.state);
  return laterules::FindBetterShapePoint(Anchor(diagram.state, diagram.state.LastMove()),
                                         diagram['c']);
}

TEST(FindBetterShapePoint, PrefersShapeToASolidConnection) {
  const struct {
    const char* name;
    const char* diagram;
  } cases[] = {
      {"a mouth round the candidate", R"(
          . . . . . .
          . . . . . .
          . . . . X .
          . . # c . .
          . . . . * .)"},
      {"a hane that protects the cut", R"(
          . . . . . .
          . . . . . .
          . . . * . .
          . . O # c X
          . . . O X .)"},
      {"a tiger's mouth towards the opposing stone", R"(
          . . . . . .
          . . . . . .
          . . . # . .
          . . X c . .
          . . O * . .)"},
      {"a table shape for a bamboo joint", R"(
          . . . . . .
          . . . . . .
          . . . O . .
          . . # c X .
          . . . . X .
          . . * . . .)"},
      {"a block under a third-line jump", R"(
          . . . .
          . . O .
          . O O .
          . * X .
          . . c O
          . . # .)"},
      {"nothing better against a peep", R"(
          . . . . . .
          . . . . . .
          . . . O . .
          . . # c X .)"},
  };
  // The last case has no star, so there the answer must equal what the diagram gives for an absent
  // name.
  for (const auto& [name, text] : cases) {
    for (const Orientation orientation : AllOrientations) {
      Diagram diagram(text, Black, orientation);
      EXPECT_EQ(BetterPoint(diagram), diagram['*']) << name << Draw(diagram.state);
    }
  }
}

// One drawing has two answers: a, diagonal to the newest stone, in orientation I, and b, two
// points straight below it as drawn, in orientation D. It cannot join the table above, which wants
// the same point in all orientations.
TEST(FindBetterShapePoint, StepsOutAlongARowButAcrossAColumn) {
  const char* const text = R"(
      . . . . . . .
      . . . . . . .
      . . . . O . .
      . . . # c X .
      . . a . X . .
      . . . b . . .)";
  Diagram row(text, Black, I);
  Diagram column(text, Black, D);
  EXPECT_EQ(BetterPoint(row), row['a']);
  EXPECT_EQ(BetterPoint(column), column['b']);
}

}  // namespace
}  // namespace marlowin::test
