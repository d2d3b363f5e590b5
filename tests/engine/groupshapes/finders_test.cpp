#include <gtest/gtest.h>

#include "engine/groupshapes/chases.h"
#include "engine/groupshapes/eye_defence.h"
#include "engine/groupshapes/races.h"
#include "engine/reading/chain_tables.h"
#include "engine/reading/engine_points.h"
#include "support/diagram.h"

namespace marlowin::test {
namespace {

using namespace groupshapes;

TEST(IsTriangleSafe, CountsTheDiagonalsThatWhiteCanGet) {
  const struct {
    const char* diagram;
    bool expected;
  } cases[] = {
      {". X . . / X . X . / . . . .", true},   // Three open points.
      {". X . X / X . X . / . X . .", false},  // Only one of the three is playable.
      {". X X . / X . X . / X X O .", true},   // Black has two, and White the third.
      {". X X . / X . X . / X X X .", false},
      {". X O . / X . X . / X X . .", true},   // One each, and White can take the third.
      {". X . X / X . X X / X X O .", false},  // One each, and the third is suicide.
  };
  for (const auto& [text, expected] : cases) {
    for (const Orientation orientation : AllOrientations) {
      const Diagram diagram(text, White, orientation);
      EXPECT_EQ(IsTriangleSafe(diagram.state, White, {diagram["C9"], diagram["A7"], diagram["C7"]}),
                expected)
          << text;
    }
  }
}

// The white stone on D6 is caught in a ladder once a black stone stands in front of the breaker.
class ChaseTest : public testing::TestWithParam<Orientation> {
 protected:
  ChaseTest() {
    BuildChainTacticsTables(diagram.state);
    diagram.state.PointStatus[diagram["D6"]] = Settled;
    diagram.state.PointStatus[diagram["H2"]] = Settled;
  }

  Cell Chase(Cell groupStone, char threat, char answer, const ChainSet& spared = {}) {
    return FindTwoLibertyChainToChase(diagram.state, groupStone, diagram[threat], diagram[answer],
                                      spared);
  }

  Diagram diagram{R"(
      X . . . . . . . y
      . . . . . . . . .
      . . . X X . . . .
      . . X O . . . . .
      . . . * . . . . .
      . . . . . . . . .
      . . . . . . t . .
      . . . . . . . O .
      x . . . . . . . .)",
                  Black, GetParam()};
};

TEST_P(ChaseTest, ReadsTheLadderAfterTheExchange) {
  EXPECT_EQ(Chase(diagram["H2"], 'x', 'y'), NoPoint);
  EXPECT_EQ(Chase(diagram["H2"], 't', 'y'), diagram['*']);
  EXPECT_EQ(Chase(diagram["H2"], 't', 'y', ChainSet().set(diagram.state.ChainMap[diagram["D6"]])),
            NoPoint);
}

// Black's corner stone has two liberties, and here the same status as the white stones.
TEST_P(ChaseTest, NeverChasesTheAttackersOwnChain) {
  diagram.state.PointStatus[diagram["A9"]] = Settled;
  EXPECT_EQ(Chase(diagram["H2"], 'x', 'y'), NoPoint);
}

INSTANTIATE_TEST_SUITE_P(Orientations, ChaseTest, testing::ValuesIn(AllOrientations));

TEST(FindMoveNextToChain, TakesTheLibertyThatMattersMost) {
  const struct {
    const char* name;
    const char* diagram;
  } cases[] = {
      {"the gap that White would push through", R"(
          X . O X . .
          X . O * . .
          X X X X . .)"},
      {"the liberty on which White gains most", R"(
          X . O * . .
          X . O X . .
          X X X X . .)"},
      {"an approach, when the one outside liberty is a self-atari", R"(
          . O O . * . .
          O O X O . . .
          X X X O . . .)"},
  };
  for (const auto& [name, text] : cases) {
    for (const Orientation orientation : AllOrientations) {
      Diagram diagram(text, Black, orientation);
      GameState& state = diagram.state;
      MarkEnginePoints(state, Black);
      BuildChainTacticsTables(state);
      EXPECT_EQ(
          FindMoveNextToChain(state, state.ChainMap[diagram["C9"]], state.ChainMap[diagram["A7"]]),
          diagram['*'])
          << name << Draw(state);
    }
  }
}

}  // namespace
}  // namespace marlowin::test
