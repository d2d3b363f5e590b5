/*
 * Runs a fixed sequence of shape rules over a position; the moves they find are posted as
 * candidates, not returned. PostShapeRules500 hands each stone anchor to the groups whose gate it
 * meets, then makes separate passes for races, and ends with the corner rules. Since no rule
 * reports a result, a match does not stop the rules after it.
 */
#include "engine/groupshapes/group_shapes.h"

#include "engine/groupshapes/chases.h"
#include "engine/groupshapes/contact_fights.h"
#include "engine/groupshapes/corners.h"
#include "engine/groupshapes/eye_defence.h"
#include "engine/groupshapes/links.h"
#include "engine/groupshapes/races.h"
#include "engine/groupshapes/sides.h"
#include "engine/groupshapes/weak_groups.h"
#include "engine/shapes/anchor.h"

namespace marlowin::groupshapes {
namespace {

// The caller's gate is only a lower bound, and rules narrow it themselves: SaveEyeBesidePrisoner
// returns unless the anchor has exactly two liberties.
void TryWithTwoLibertiesOrMore(const Anchor& anchor) {
  GuardSecondEyeOnEdge(anchor);
  MendFivePointEyeOnSide(anchor);
  MendFivePointEyeWall(anchor);
  SaveEyeBesidePrisoner(anchor);
  ConnectEdgeStoneBetweenEyes(anchor);
  ConnectStoneBetweenEyes(anchor);
  WidenEyeByThreat(anchor);
  WidenEyeAgainstWall(anchor);
  CaptureBetweenEyes(anchor);
  ExtendWithAtari(anchor);
  PeepBehindGap(anchor);
  HaneWithAtari(anchor);
}

void TryWithThreeLibertiesOrMore(const Anchor& anchor) {
  StopCutOnSecondLine(anchor);
  LinkAlongEdge(anchor);
  HaneAgainstAttachment(anchor);
  StrikeAtKnightsMove(anchor);
  CoverStoneBetweenFriends(anchor);
  ComeOutPastLowPincer(anchor);
  PushOutBetweenStones(anchor);
}

void TryWithFourLibertiesOrMore(const Anchor& anchor) {
  PushIntoTigersMouth(anchor);
  LeanOnPincerStone(anchor);
}

void TryOnSoundStone(const Anchor& anchor) {
  GuardAgainstPeepAndCut(anchor);
  HaneUnderToRescue(anchor);
  ClampToRescue(anchor);
  PushAlongShortChain(anchor);
  HaneAtHeadOfShortChain(anchor);
  GuardTwoPointJump(anchor);
  SlideTowardsDeadStones(anchor);
  GuardKnightsMoves(anchor);
  ExtendFromShortWall(anchor);
  GuardLooseDiagonal(anchor);
  MendDoubleCut(anchor);
  TakeOpeningOnEdge(anchor);
  CrawlUnderToFriend(anchor);
  ConnectBeforeWedge(anchor);
  MendCutOnSecondLine(anchor);
  MendCutOnThirdLine(anchor);
  HaneUnderCornerStone(anchor);
  BlockOnSecondLine(anchor);
  HoldLinkFromJump(anchor);
  HoldLinkFromDiagonal(anchor);
  HoldFirstLineBridge(anchor);
  LinkToEdgeStone(anchor);
  TrapSecondLineStone(anchor);
  GuardJumpAlongWall(anchor);
  HaneIntoTerritory(anchor);
  DescendBetweenStones(anchor);
  StopStoneUnderneath(anchor);
  StopSlideFromEdge(anchor);
  StopStoneAtTerritoryGate(anchor);
}

// These have gates of their own, and some also serve a stone in atari.
void TryOnStoneUnderPressure(const Anchor& anchor) {
  ExtendOutOfClamp(anchor);
  PushThroughLooseRing(anchor);
  CrawlOnThirdLine(anchor);
  JumpTowardsFriend(anchor);
  SlideUnderApproach(anchor);
  ComeOutDiagonally(anchor);
  WidenBaseOnSecondLine(anchor);
  AtariCuttingStone(anchor);
  PushUpFromSecondLine(anchor);
  TrapStoneBetweenFriends(anchor);
}

}  // namespace
}  // namespace marlowin::groupshapes

namespace marlowin {

void PostShapeRules500(GameState& state) {
  using namespace groupshapes;

  for (const Anchor anchor : StoneAnchors(state)) {
    // The bounds overlap, so the groups add up: an anchor with three liberties runs the first two
    // groups but not the third, and one with a single liberty skips all three.
    if (anchor.Liberties() > 1) TryWithTwoLibertiesOrMore(anchor);
    if (anchor.Liberties() > 2) TryWithThreeLibertiesOrMore(anchor);
    if (anchor.Liberties() > 3) TryWithFourLibertiesOrMore(anchor);
    if (anchor.IsSound()) TryOnSoundStone(anchor);
    TryOnStoneUnderPressure(anchor);
  }

  // Each race rule finishes its pass over the board before the next one starts, so merging these
  // loops would change the order in which the rules run.
  for (const Anchor chain : ChainAnchors(state)) StartEvenRace(chain);
  for (const Anchor anchor : StoneAnchors(state)) GainLibertiesForRace(anchor);
  for (const Anchor chain : ChainAnchors(state)) AttackEnclosedNeighbour(chain);
  for (const Anchor chain : ChainAnchors(state)) FillLibertyOfRival(chain);
  if (state.SearchDepth == 0) AtariToPrepareLadder(state);

  // The corner rules need no anchor, because they match from the corner point and try both colours
  // themselves. PostCornerShapePoint stops at its first find, so it adds at most one candidate.
  PostCornerLifePoints(state);
  SaveCornerEye(state);
  PostCornerShapePoint(state);
}

}  // namespace marlowin
