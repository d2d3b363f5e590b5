/*
 * Checks IsDeadShapeBySize on small White chains, both its answer and the sealing points it writes
 * into KeyPoint. Each diagram is tried in every orientation and from every White stone, so the
 * result may depend neither on the side of the board nor on the stone asked about.
 */
#include "engine/analysis/eyes/dead_shapes.h"

#include <gtest/gtest.h>

#include "rules/walks.h"
#include "support/diagram.h"

namespace marlowin::eyes {
namespace {

using test::Diagram;

// The chain in question is White's, and * is where Black has yet to seal it in.
struct ShapeCase {
  const char* name;
  bool isDeadShape;
  const char* diagram;
};

// Pairs of cases differ in one respect. Both square fours among Black stones have three liberties:
// spread over three stones the shape counts as dead, but with two of them at the same stone it
// does not. A slash separates rows, as a line break does in the longer diagrams.
constexpr ShapeCase Cases[] = {
    {"two stones", false, ". . . / . O O"},
    {"straight four", false, ". . . . . / . O O O O"},
    {"square four", true, ". . . / . O O / . O O"},
    {"square four with three scattered liberties", true, ". . X . / X O O . / . O O X / . X X ."},
    {"square four with two liberties at one stone", false, ". . X . / . O O . / X O O X / . X X ."},
    {"crossed five", true, ". . . . / . . O . / . O O O / . . O ."},
    {"bulky five", true, ". . . . / . O O O / . O O ."},
    {"bulky five in atari", false, "O O O . / O O X . / X X . ."},
    {"rabbity six", true, ". . . . / . O O . / . O O O / . . O ."},
    {"block of six", false, ". . . . / . O O O / . O O O"},
    {"bent three in an open corner", false, "O O . X / O X X X / . X . . / X X . ."},
    {"three stones sealed in", true, R"(
        . . . . . . .
        X X X X X X X
        X . O O O . X
        X X X X X X X)"},
    {"three stones with a hole beside the middle", false, R"(
        . . . . . . .
        X . . . . . X
        X . . X . . X
        X . O O O . X
        X . . * . . X)"},
    {"three stones with one end open", false, R"(
        . . . . . . .
        X X X X X . .
        X . O O O . *
        X X X X X . .)"},
};

TEST(DeadShapes, AreKnownFromEveryStoneInEveryOrientation) {
  for (const auto& [name, isDeadShape, text] : Cases) {
    for (const Orientation orientation : AllOrientations) {
      const Diagram diagram(text, Black, orientation);
      SCOPED_TRACE(name + test::Draw(diagram.state));
      for (const Cell stone : StonesNewestFirst(diagram.state)) {
        if (diagram.state.Board[stone] != White) continue;
        // The call can write to the state, so each stone starts from a fresh copy and no key point
        // is left over from the one before.
        GameState state = diagram.state;
        EXPECT_EQ(IsDeadShapeBySize(state, stone), isDeadShape);
        for (const Cell point : BoardPoints) {
          // The whole board is compared, so a stray key point fails the test too. With one end
          // open, for example, the answer is false and the * alone must hold Black's sealing code.
          EXPECT_EQ(state.KeyPoint[point], point == diagram['*'] ? key::Sealing(Black) : key::None);
        }
      }
    }
  }
}

}  // namespace
}  // namespace marlowin::eyes
