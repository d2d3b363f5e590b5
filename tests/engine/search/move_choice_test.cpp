/*
 * Asks for whole move choices on small positions and checks both the move and the state that the
 * search leaves behind. Choose starts each search from the same random seed, so two searches of
 * one position can be compared move for move. ExpectSameGame then compares the state with a copy
 * taken before the search. The last two tests call the opening, invasion and ko threat finders
 * directly, without a search.
 */
#include "engine/search/move_choice.h"

#include <gtest/gtest.h>

#include "engine/search/invasion.h"
#include "engine/search/ko_threat.h"
#include "rules/moves.h"
#include "rules/point_names.h"
#include "rules/walks.h"
#include "support/analysed.h"
#include "support/diagram.h"
#include "support/knowledge.h"
#include "support/random_games.h"

namespace marlowin::test {
namespace {

constexpr std::array Levels = {BeginnerDepth, MiddleDepth, StrongDepth};

// White is to move, and may not retake the ko on D5.
constexpr std::string_view KoFight = "D6 E6 C5 F5 D4 E4 G3 D5 C7 G7 E5";

// A new Random with a fixed seed is made for each call, so a difference between two calls must
// come from the state or the stop request, not from the draw.
MoveChoice Choose(GameState& state, int depth, std::function<bool()> stopRequested = {}) {
  Random random(1);
  return ChooseMove(state, BuiltKnowledge(), random,
                    {state.MoverColour(), depth, std::move(stopRequested)});
}

// A move choice may add marks of its own, but no legal point may become illegal or the reverse.
void ExpectSameGame(const GameState& before, GameState after) {
  for (const Cell point : BoardPoints) {
    EXPECT_EQ(IsLegalPoint(before, point), IsLegalPoint(after, point)) << PointName(point);
    // Marks on empty points are allowed to differ, so they are levelled before the positions are
    // compared. This works on the by-value copy, and only after the legality of the point has been
    // tested with its own mark.
    if (IsEmpty(after, point)) after.ChainMap[point] = before.ChainMap[point];
  }
  EXPECT_TRUE(IsSamePosition(before, after));
  EXPECT_EQ(after.SearchDepth, 0);
}

// The four white stones on E5, F5, E6 and F6 have one liberty left, F4, so Black takes them there.
TEST(MoveChoice, EveryLevelTakesTheCuttingStones) {
  for (const int depth : Levels) {
    Diagram diagram(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O O X X . . .
        . . O X O O X . .
        . . O X O @ X . .
        . . . X X * O . .
        . . . . . . O . .)");
    EXPECT_EQ(PointName(Choose(diagram.state, depth).ChosenMove), "F4") << depth;
  }
}

// Each empty point is an eye walled in by one colour: those on the A and C lines by Black, those
// on F and H by White. No move can gain anything, so a pass is expected.
TEST(MoveChoice, PassesWhenTheBordersAreClosed) {
  for (const int depth : Levels) {
    Diagram diagram(R"(
        . X . X O . O . O
        X X X X O O O O O
        . X . X O . O . O
        X X X X O O O O O
        . X . X O . O . O
        X X X X O O O O O
        . X . X O . O . O
        X X X X O O O O O
        . X . X O . O . O)");
    EXPECT_EQ(Choose(diagram.state, depth).ChosenMove, Pass) << depth;
  }
}

TEST(MoveChoice, LeavesChainsAndKoBanAsTheyWere) {
  for (const int depth : Levels) {
    GameState state;
    PlayMoves(state, KoFight);
    // Black's last move, E5, took the stone on D5 and stands with D5 as its one liberty, so White
    // is banned from that point.
    ASSERT_EQ(FindKoPoint(state), At("D5"));
    const GameState before = state;
    EXPECT_FALSE(Choose(state, depth).broken);
    ExpectSameGame(before, state);
  }
}

TEST(MoveChoice, AStopAtAnyMomentLeavesTheGameSound) {
  GameState before;
  PlayMoves(before, KoFight);
  GameState undisturbed = before;
  int calls = 0;
  // The counter is raised before it is compared with 0, so this run is not stopped. It yields the
  // undisturbed move and the number of times the search asks.
  const Cell expected = Choose(undisturbed, MiddleDepth, [&] { return ++calls == 0; }).ChosenMove;
  ASSERT_GT(calls, 5);

  // The search is deterministic here, so stopping at the first, second and later requests up to
  // the last covers each moment at which it can be interrupted.
  for (int stopAt = 1; stopAt <= calls; ++stopAt) {
    GameState state = before;
    int call = 0;
    const MoveChoice choice = Choose(state, MiddleDepth, [&] { return ++call == stopAt; });
    EXPECT_TRUE(choice.stopped && !choice.broken);
    EXPECT_EQ(call, stopAt) << "the search went on";
    ExpectSameGame(before, state);
    // A full search on the same state must still find the undisturbed move, so a stopped one may
    // leave nothing behind that sways the next.
    EXPECT_EQ(Choose(state, MiddleDepth).ChosenMove, expected);
  }
}

TEST(MoveChoice, ForgetsAPositionThatWasTakenBack) {
  for (const int depth : Levels) {
    GameState fresh;
    PlayMoves(fresh, "E5");
    GameState undone = fresh;
    PlayMoves(undone, "E4 D4 F5 D5 E6 F4 D6 E3");
    // The move itself is dropped. This search runs for the traces it might leave in the state,
    // which the undoing below must make harmless.
    Choose(undone, depth);
    while (undone.MoveCount > 1) UndoLastMove(undone);

    EXPECT_EQ(Choose(undone, depth).ChosenMove, Choose(fresh, depth).ChosenMove);
    EXPECT_EQ(undone.PointStatus, fresh.PointStatus);
  }
}

TEST(MoveChoice, IsLegalInRandomPositions) {
  ForEachRandomPosition(3, 5, [](GameState& state) {
    const GameState before = state;
    EXPECT_FALSE(Choose(state, MiddleDepth).broken);
    ExpectSameGame(before, state);
  });
}

TEST(Opening, StartsInTheUpperRightAndKeepsClearOfStones) {
  Random random(1);
  // The single stone is on E5, which touches F6 diagonally, so the corner is no longer clear and
  // no opening move is offered.
  const Diagram centre(". / . / . / . / . . . . X");
  for (int draw = 0; draw < 50; ++draw) {
    const Cell move = ChooseOpeningCornerMove(GameState(), random);
    EXPECT_TRUE(move == At("F6") ||
                AnyOf(Surroundings(At("F6")), [&](Cell cell) { return cell == move; }));
    EXPECT_EQ(ChooseOpeningCornerMove(centre.state, random), NoPoint);
  }
}

TEST(Fallbacks, InvasionAndKoThreat) {
  const struct {
    const char* name;
    Cell (*find)(const GameState&);
    const char* diagram;  // Black is to move.
  } cases[] = {
      {"an open corner is invaded on its 3-3 point", search::FindInvasionPoint, R"(
          . . . . O X . . .
          . . . . O X . . .
          . . * . O X . . .
          . . . . O X . . .
          O O O O O X . . .
          X X X X X X . . .)"},
      {"a narrow side is not invaded", search::FindInvasionPoint,
       ". O X / . O X / . O X / . O X / . O X / . O X / . O X / . O X / . O X"},
      {"an atari inside the territory is a ko threat", search::FindKoThreat, R"(
          . O . . O X
          O O . * O X
          . O O O X X
          O O X X X
          X X X)"},
  };
  for (const auto& [name, find, text] : cases) {
    Diagram diagram(text);
    AnalyseNode(diagram.state);
    EstimateTerritory(diagram.state);
    // A diagram without a star stands for no move: the narrow side must yield the same name as
    // NoPoint.
    EXPECT_EQ(PointName(find(diagram.state)), PointName(diagram['*'])) << name;
  }
}

}  // namespace
}  // namespace marlowin::test
