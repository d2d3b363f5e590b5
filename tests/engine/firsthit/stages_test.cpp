/*
 * Tries the stages of the first-hit lists one at a time, without the order of a list around them.
 * OnStones turns a stage into a function from the state to a point, and ExpectAnswers runs it on
 * judged diagrams for both movers in every orientation. In these the letters r to u are Black's
 * territory and v and w White's, so a few stones can stand for a whole border. The last three
 * tests set a mark, a table entry or a move by hand, because the drawing alone cannot express it.
 */
#include <gtest/gtest.h>

#include "engine/firsthit/border_gaps.h"
#include "engine/firsthit/connections.h"
#include "engine/firsthit/corners.h"
#include "engine/firsthit/edge_attacks.h"
#include "engine/firsthit/edge_endgame.h"
#include "engine/firsthit/eye_points.h"
#include "engine/firsthit/first_line.h"
#include "engine/firsthit/jumps.h"
#include "engine/firsthit/ko_stones.h"
#include "engine/firsthit/marked_chains.h"
#include "engine/firsthit/outside_liberties.h"
#include "engine/firsthit/pushes.h"
#include "engine/firsthit/repairs.h"
#include "engine/firsthit/second_line.h"
#include "engine/firsthit/stage.h"
#include "engine/firsthit/third_line.h"
#include "engine/firsthit/two_liberties.h"
#include "judged.h"
#include "rules/point_names.h"

namespace marlowin::test {
namespace {

using namespace firsthit;

// The names of the points that a stage answers for Black and for White; '-' for none.
struct StageCase {
  // The stage takes the state alone, so it has to learn from it who is to move and which stones to
  // look at.
  Cell (*stage)(GameState&);
  char black;
  char white;
  const char* diagram;
};

// Each case holds however the board is turned.
void ExpectAnswers(std::initializer_list<StageCase> cases) {
  for (const StageCase& test : cases) {
    for (const Orientation orientation : AllOrientations) {
      for (const Colour mover : {Black, White}) {
        // The board is built anew for each mover and orientation: Judged marks the engine's points
        // for that mover, and no try sees what an earlier one left in the state.
        Diagram board = Judged(test.diagram, mover, orientation);
        // Both sides are turned cells. Comparing them by name makes a failure readable, and '-'
        // works as well, because it looks up NoPoint on any board.
        EXPECT_EQ(PointName(test.stage(board.state)),
                  PointName(board[mover == Black ? test.black : test.white]))
            << (mover == Black ? "Black" : "White") << " to move in" << test.diagram
            << "\nturned to" << Draw(board.state);
      }
    }
  }
}

// In the first case C6 is itself in atari. Black at D7 leaves C7 only C8 and D6 only D5, two
// ataris with one move. In the jump case Black at C7 joins B7 to D7 and leaves C6 only D6. All
// cases but the last expect nothing for White, so these stages must not take the same point for
// the other colour.
TEST(FirstHitStages, Fights) {
  ExpectAnswers({
      {OnStones<DoubleAtariFromAtari>, 'a', '-', R"(
          . . . . .
          . . . . .
          . X O a .
          . O X O X
          . . . . .)"},
      {OnStones<ConnectDiagonalWithAtari>, 'a', '-', R"(
          . . . . .
          . X . . .
          X O a X .
          . . X O .)"},
      {OnStones<AtariAlongSecondLine>, 'a', '-', R"(
          . . .
          . . .
          . X .
          . O X
          . a .)"},
      {OnStones<AtariUnderThirdLineStone>, 'a', '-', R"(
          . . . .
          . . . .
          . O . .
          . a O X
          . . X .)"},
      {OnStones<StopFirstLineChain>, 'a', '-', R"(
          . .
          . .
          X .
          O a
          . X
          . X)"},
      {OnStones<ConnectJumpWithAtari>, 'a', '-', R"(
          . . . .
          . . . .
          . X a X
          . X O .
          . . X .)"},
      {OnStones<CatchWithHaneUnderneath>, 'a', '-', R"(
          . . .
          . O .
          . O .
          . X X
          a O .
          . . . X)"},
      {OnStones<BlockFirstLineStone>, 'a', '-', R"(
          . . .
          . . .
          O X .
          a . X)"},
      {OnStones<PushThroughJump>, 'a', '-', R"(
          . . . .
          . . . .
          . . O .
          . X a .
          . . O .)"},
      {OnStones<StepOutDiagonally>, 'a', '-', R"(
          . . . .
          . X . O
          . . a .
          . O . .)"},
      {OnStones<LinkKnightsMove>, 'a', '-', R"(
          . . . .
          . . . X
          . . a O
          . . X O
          . . O .)"},
      {OnStones<FillSecondLineJump>, 'a', 'a', R"(
          . . .
          . . .
          . X .
          . a O
          . X .)"},
  });
}

// Territory letters matter here as much as stones. In the slide Black goes from C6 to B4 and White
// from C3 to B5, each a knight's move towards the other's area. CrawlOrJumpUnderStone stands
// twice: Black goes to B6 right under B7 when White is on C6 beside it, and jumps from B7 to B5
// when there is more room. HaneIntoTerritory is the one case that answers White and not Black.
TEST(FirstHitStages, Borders) {
  ExpectAnswers({
      {OnStones<DiagonalBetweenTerritories>, 'a', 'a', R"(
          . . .
          . . .
          . t .
          . . X
          . a .
          . . O
          . w .)"},
      {OnStones<SlideBetweenTerritories>, 'a', 'b', R"(
          . . .
          . . .
          . t .
          . . X
          . b .
          . a .
          . . O
          . w .)"},
      {OnStones<BlockOrMonkeyJump>, 'a', 'b', R"(
          . . .
          . . .
          b t .
          . . X
          . a X
          . O .)"},
      {OnStones<CrawlOrJumpUnderStone>, 'a', '-', R"(
          . . .
          . . .
          . X .
          . a O
          . . .
          . w .)"},
      {OnStones<CrawlOrJumpUnderStone>, 'a', '-', R"(
          . . .
          . X .
          . X .
          . . O
          . a .
          . w .)"},
      {OnStones<AdvanceOrBlockAlongEdge>, 'a', 'b', R"(
          . X . a w
          . . b O .)"},
      {OnStones<LinkUnderneath>, 'a', 'b', R"(
          . . .
          . . .
          . t .
          b X .
          a O .
          . X .)"},
      {OnStones<HaneAtBorder>, 'a', 'b', R"(
          . .
          . .
          a O
          b X
          . t)"},
      {OnStones<HaneOrDescendAtBorder>, 'a', 'b', R"(
          . . .
          . . .
          t . .
          a X .
          b O .
          w . .)"},
      {OnStones<DescendToCloseTerritory>, 'a', '-', R"(
          . . .
          . . .
          . O .
          a X X
          . t .)"},
      {OnStones<HaneIntoTerritory>, '-', 'a', R"(
          . . .
          . . .
          . O O
          a X X
          . t .
          . s .)"},
      {OnStones<WedgeBetweenTerritories>, 'a', 'b', R"(
          . . . .
          . . t .
          . X b X
          . O a O
          . . w .)"},
      {OnStones<FillJumpBeforeTerritory>, 'a', 'a', R"(
          . . . .
          . . s .
          . . t .
          . X a X
          . . O .)"},
      {OnStones<BlockAtThreeThree>, 'a', 'a', R"(
          . . . .
          . . . t
          . a X .
          . O . .
          . X . .)"},
      {OnStones<CrawlIntoCorner>, 'a', 'a', R"(
          . w
          a O
          X .)"},
      {OnStones<TakeTwoOnePoint>, 'a', 'b', R"(
          . b a .
          . X O X
          . X O .
          . . . .
          . . X .)"},
  });
}

// Most of these points are worth taking for both sides. In the ko Black at B8 fills it, while
// White there captures C8. Filling the outside liberty is for Black alone: after B8 the White
// stones A8 and B9 have just A9 left.
TEST(FirstHitStages, LastPoints) {
  ExpectAnswers({
      {OnStones<CloseMouth>, 'a', 'a', R"(
          . . . .
          . . X X
          . X . a
          . . X .)"},
      {OnStones<CompleteEye>, 'a', 'a', R"(
          . . . .
          . X X X
          . X . X
          . . a .)"},
      {OnStones<TakeDecidingDiagonal>, 'a', 'a', R"(
          . . X t X
          . . a X X)"},
      {OnStones<FillLastOutsideLiberty>, 'a', '-', R"(
          w O X
          O a X
          X . .)"},
      {OnStones<SettleKo>, 'a', 'a', R"(
          . X O .
          X a X O
          . X O .)"},
      {OnStones<TakeOtherOneTwoPoint>, 'a', 'a', R"(
          . a
          X O)"},
      {OnStones<PrepareToFillLiberty>, 'a', '-', R"(
          X a X .
          X O X .
          . O X .
          O O . .)"},
  });
}

// Black at C5 makes two pairs, C5 with C6 and E5 with E6, so that a cut on one point between them
// is answered on the other. White goes straight into the gap at D6.
TEST(FirstHitStages, ThinJumpIsMendedWithABambooJointAndSplitInTheGap) {
  for (const Orientation orientation : AllOrientations) {
    for (const Colour mover : {Black, White}) {
      Diagram board = Judged(R"(
          . . . . . .
          . . . . . .
          . . O . . .
          . O X g X .
          . . a . X .)",
                             mover, orientation);
      // Judged does not mark gaps, and without the mark the stage must stay silent for both
      // movers.
      EXPECT_EQ(OnStones<MendOrSplitThinJump>(board.state), NoPoint);
      // This is the mark that MarkJumpGapPoints writes for a gap of Black's; here it is set by
      // hand for either mover.
      board.state.KeyPoint[board['g']] = key::BlackSideMark;
      EXPECT_EQ(OnStones<MendOrSplitThinJump>(board.state), board[mover == Black ? 'a' : 'g']);
    }
  }
}

TEST(FirstHitStages, AttackWithoutAPointIsPassedOver) {
  Diagram board = Judged(". . . / . O X / . a .", Black);
  GameState& state = board.state;
  SetStatusOfChain(state, board["B8"], UnderAttack);
  // The status says that B8 is under attack, but with three liberties it has no atari liberty in
  // the table, so there is no point to play.
  EXPECT_EQ(OnStones<PlayPointOfAttack>(state), NoPoint);
  // The table is indexed by chain, hence the step through ChainMap from the stone.
  state.AtariLiberty[state.ChainMap[board["B8"]]] = board['a'];
  EXPECT_EQ(OnStones<PlayPointOfAttack>(state), board['a']);
}

// This is the drawing from the borders with C7 left empty, although the Black stone there is what
// the stage starts from.
TEST(FirstHitStages, PointOfACapturedStoneIsNoAnchor) {
  Diagram board = Judged(". . . . / . . . t / . a c . / . O . . / . X . .", Black);
  // C7 enters the move list while its point on the board stays empty, just as after a capture. The
  // walk must therefore check the board and not rely on the list of moves.
  board.state.MoveList[++board.state.MoveCount] = board['c'];
  EXPECT_EQ(OnStones<BlockAtThreeThree>(board.state), NoPoint);
}

}  // namespace
}  // namespace marlowin::test
