/*
 * Checks what the chain tables, the chain relations and the engine's point marks say about small
 * positions that can be counted by hand. The tables and marks are built on the diagram's state
 * first and then read back, partly through Shape, while the relations are asked directly.
 */
#include "engine/reading/chain_tables.h"

#include <gtest/gtest.h>

#include "engine/reading/chain_relations.h"
#include "engine/reading/engine_points.h"
#include "engine/reading/shape.h"
#include "support/diagram.h"

namespace marlowin::test {
namespace {

// White's chain round B8 could take A9 by playing B9, but would then have A9 as its only liberty
// and be retaken there. So B9 is marked as a trap, and A9 is not reported as a stone the chain can
// capture.
TEST(ChainTables, SnapBack) {
  for (const Orientation orientation : AllOrientations) {
    Diagram diagram("X * O X / O O O X / X X X X", White, orientation);
    BuildChainTacticsTables(diagram.state);
    const Shape chain(diagram.state, diagram["B8"]);

    EXPECT_EQ(diagram.state.ChainMap[diagram['*']], CaptureBackTrap);
    EXPECT_EQ(chain.At(diagram["A9"]).CaptureBackLink(), chain.Chain());
    EXPECT_EQ(chain.AtariNeighbour(), NoPoint);
    EXPECT_EQ(FindCapturableNeighbour(diagram.state, Black, chain.Chain()), 0);
  }
}

// The escape count is taken after White extends to the star. In the ko case C8 joins C9, D8 and
// C7, which gives D9, E8, D7 and C6, four in all. In the last case C9 and D8 would be free, yet
// the ladder makes the count 0.
TEST(ChainTables, WhiteB8InAtari) {
  const struct {
    const char* name;
    const char* diagram;
    bool isKo;
    int escapeLiberties;
  } cases[] = {
      {"a ko stone", ". X O / X O * O / . X O", true, 4},
      {"two stones are no ko", "X O X X / X O * O / . X O", false, 3},
      {"it can run", ". X / X O * / . X", false, 3},
      {"it runs into a ladder", ". X / X O * / . X X", false, 0},
  };
  for (const auto& [name, text, isKo, escapeLiberties] : cases) {
    SCOPED_TRACE(name);
    Diagram diagram(text);
    BuildChainTacticsTables(diagram.state);
    const Shape stone(diagram.state, At("B8"));

    EXPECT_EQ(stone.AtariLiberty(), diagram['*']);
    EXPECT_EQ(stone.IsKoStone(), isKo);
    EXPECT_EQ(stone.EscapeLiberties(), escapeLiberties);
    EXPECT_EQ(stone.At(At("B7")).AtariNeighbour(), stone);
  }
}

// Near means adjacent, diagonal, or in line with one empty point between; a knight's move or two
// empty points are already too far.
TEST(ChainRelations, NearnessNeedsAClearPath) {
  const std::pair<const char*, bool> cases[] = {
      {"X O", true},      {"X . O", true},        {"X . / . O", true},
      {"X . . O", false}, {"X . / . . O", false}, {"X . / . . / . . / O", false},
  };
  for (const auto& [text, isNear] : cases) {
    const Diagram diagram(text);
    EXPECT_EQ(IsChainNearChain(diagram.state, 1, At("A9")), isNear) << text;
  }
}

// A9 and C9 are both one-point eyes, where a black stone would have no liberty, so both count as
// unfillable.
TEST(ChainRelations, AnEyeCostsTheAttackerApproachMoves) {
  const Diagram diagram(". O . O X / O O O O X / X X X X X");
  EXPECT_EQ(CountUnfillableLiberties(diagram.state, Black, diagram.state.ChainMap[At("B9")]), 2);
  EXPECT_EQ(RateChainLibertyPotential(diagram.state, At("B9")), 3);
}

// On b a black stone would have only J8 to breathe. On c it would have only C1, but it captures A1
// and so gains a second liberty.
TEST(EnginePoints, MarkEyesAndSelfAtaris) {
  Diagram diagram("a X . . . . . O b / X X . . . . . . . / . / . / . / . / . / X O / O c", Black);
  MarkEnginePoints(diagram.state, Black);
  EXPECT_EQ(diagram.state.ChainMap[diagram['a']], EyePoint);
  EXPECT_EQ(diagram.state.ChainMap[diagram['b']], SelfAtariPoint);
  EXPECT_EQ(diagram.state.ChainMap[diagram['c']], NoMark) << "it captures";
}

}  // namespace
}  // namespace marlowin::test
