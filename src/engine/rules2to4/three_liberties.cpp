/*
 * Goes through the stone anchors of a position and hands those with exactly three liberties to a
 * fixed series of shape rules, which post candidate moves. Active stones get the long first
 * series, and the edge extension is tried for active and inactive stones alike. The connection
 * rules come last, behind a test of the stone's worth. The rules return nothing, so a match in one
 * does not stop the next.
 */
#include "engine/rules2to4/generators.h"
#include "engine/rules2to4/three_liberty_blocks.h"
#include "engine/rules2to4/three_liberty_cuts.h"
#include "engine/rules2to4/three_liberty_edge.h"
#include "engine/rules2to4/three_liberty_jumps.h"
#include "engine/rules2to4/three_liberty_throw_in.h"
#include "engine/shapes/ratings.h"

// The rules for chains of three liberties, in the order in which they post.

namespace marlowin {
namespace {

using namespace rules2to4;

// No enemy that is troubled, or still struggling for eyes, is within a jump of the anchor's group.
bool HasNoWeakUnitNeighbour(const Anchor& anchor) {
  const auto isWeakEnemy = [](const Point& point) {
    return point.IsOther() && (point.IsTroubled() || HasProspects(point));
  };
  // An empty neighbour is looked through to the point behind it. An occupied one hides what lies
  // beyond, so a friend at (1, 0) ends the search that way.
  const auto facesWeakEnemy = [&](const Shape& at) {
    return isWeakEnemy(at(1, 0).IsEmpty() ? at(2, 0) : at(1, 0));
  };
  // Equal status stands in for membership of the group, so the scan takes in stones outside the
  // anchor's own chain.
  return NoneOf(StonesNewestFirst(anchor.State()), [&](Cell cell) {
    const Shape stone = anchor.From(cell);
    return stone.Status() == anchor.Status() && stone.AnyMatch({I, H, D, R3}, facesWeakEnemy);
  });
}

// The stone is alive or leans on a living one, and it stands for more than itself.
bool IsWorthConnecting(const Anchor& anchor) {
  const auto isSoundFriend = [](const Point& point) { return point.IsSoundOwn(); };
  const auto isTerritory = [](const Point& point) { return point.IsTerritory(); };
  // A lone active stone without territory beside it still passes if a weak enemy is near. The scan
  // over the stones comes last, so it runs only when the cheaper tests leave the answer open.
  return (anchor.IsActive() || AnyOf(anchor.Diagonals(), isSoundFriend)) &&
         (anchor.GroupSize() > 1 || AnyOf(anchor.Neighbours(), isTerritory) ||
          !HasNoWeakUnitNeighbour(anchor));
}

void PostForActiveStone(const Anchor& anchor) {
  CaptureWedgeOnThirdLine(anchor);
  GuardCutInsideTerritory(anchor);
  ExtendAlongContact(anchor);
  GuardKnightsMoveAgainstLadder(anchor);
  GuardAgainstNet(anchor);
  GuardKnightsMoveAgainstCut(anchor);
  BlockPushIntoJump(anchor);

  ThrowInAtCuttingPoint(anchor);
  GuardJumpAgainstForcingAtari(anchor);
  ConnectThirdLineCut(anchor);
  HaneOnLowStone(anchor);
  FinishLostStoneInEyeSpace(anchor);
  ConnectAlongThirdLine(anchor);
  HangBehindSecondLineHane(anchor);
  JumpOutFromDescent(anchor);

  GuardUnderThirdLineJump(anchor);
  ExtendInSecondLineRace(anchor);
  RaceAgainstSecondLineChain(anchor);
  FillOutsideLibertyOfEdgeEye(anchor);
  WidenEdgeEyeSpace(anchor);
  DescendFromThinJump(anchor);
  ConnectAgainstPeep(anchor);

  GuardJumpAgainstPushThrough(anchor);
  DescendBesideTroubledCutter(anchor);
  DescendWhileThereIsTime(anchor);
  AnswerFirstLineHane(anchor);
  ConnectThreeShortChains(anchor);
  DescendFromThirdLineHead(anchor);
}

void PostForStone(const Anchor& anchor) {
  if (anchor.IsActive()) PostForActiveStone(anchor);
  PostEdgeExtensionPoint(anchor);

  // An inactive stone can get past this through a sound diagonal friend.
  if (!IsWorthConnecting(anchor)) return;
  GuardCutBesideShortHane(anchor);
  GuardCutsRoundShortChain(anchor);
  GuardCutsRoundContactStone(anchor);
  GuardCutsBesideNettableWall(anchor);
  ExtendUnderCutBetweenWalls(anchor);
}

}  // namespace

void PostShapeRules300(GameState& state) {
  for (const Anchor anchor : StoneAnchors(state)) {
    if (anchor.Liberties() == 3) PostForStone(anchor);
  }
}

}  // namespace marlowin
