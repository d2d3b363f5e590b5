/*
 * Goes over the board twice and looks only at anchors with exactly two liberties. The first pass
 * runs the stone rules, with a long extra list for active stones; the second runs the few rules
 * that concern a chain as a whole. The rules return nothing, so none can stop the ones after it,
 * and each has to reject anchors that do not suit it.
 */
#include "engine/reading/neighbours.h"
#include "engine/rules2to4/generators.h"
#include "engine/rules2to4/two_liberty_ataris.h"
#include "engine/rules2to4/two_liberty_cuts.h"
#include "engine/rules2to4/two_liberty_edge.h"
#include "engine/rules2to4/two_liberty_extensions.h"
#include "engine/rules2to4/two_liberty_eyes.h"
#include "engine/rules2to4/two_liberty_nets.h"
#include "engine/rules2to4/two_liberty_races.h"
#include "engine/rules2to4/two_liberty_throw_ins.h"

// The rules for chains that one move puts in atari, in the order in which they post.

namespace marlowin {
namespace {

using namespace rules2to4;

// Anchors of both sides arrive here, so a rule meant for one side must test for it itself.
void PostForActiveStone(const Anchor& anchor) {
  SplitEyeSpaceFacingLostStone(anchor);
  SplitEyeSpaceBesideLostStone(anchor);
  CaptureEdgeChainInTime(anchor);
  CoverTwoShortChains(anchor);
  GainLibertyInBambooJoint(anchor);
  CaptureBeforeStoneRuns(anchor);
  PushBetweenTwoGroups(anchor);
  DescendFromTigersMouth(anchor);
  GuardTwoPointEye(anchor);
  GuardTwoPointEyeAgainstAtari(anchor);
  JumpAheadOfBlock(anchor);
  CaptureBetweenShortChains(anchor);

  SaveEyeBetweenShortChains(anchor);
  GuardOnePointJumpAgainstNet(anchor);
  GuardTwoPointJumpAgainstNet(anchor);
  SpoilBambooJoint(anchor);
  // Leaves at once unless the anchor is the opponent's and has at least three stones: a pair is
  // skipped, a chain of three is read.
  AtariLargeChainFromOutside(anchor);
  DescendBeforeWallIsNetted(anchor);
  BackUpSecondLineBlock(anchor);
  ExtendBesideNettableWall(anchor);
  ConnectPeepedTigersMouth(anchor);
  AtariToKeepStonesApart(anchor);
  AtariHeadOfBentChain(anchor);
  ExtendHeadOfBentChain(anchor);
  HaneRoundContactStone(anchor);
  RunTowardsKnightsMove(anchor);
  AtariFirstInCrosscut(anchor);

  ExtendTowardsTwoPointJump(anchor);
  RaceWithOneEyeAgainstNone(anchor);
  ConnectDownToThirdLine(anchor);
  GuardSecondLineHane(anchor);
  ConnectUnderWedge(anchor);
  GuardAgainstConnectAndDie(anchor);
  ConnectWhileLibertiesLast(anchor);
  GuardSqueezedDiagonal(anchor);
  ExtendFromTigersMouth(anchor);
  TurnAwayFromDeadEnd(anchor);
}

void PostForStone(const Anchor& anchor) {
  DescendInEdgeRace(anchor);
  ExtendPressedStone(anchor);

  // An inactive stone misses only this list and still reaches the rules below.
  if (anchor.IsActive()) PostForActiveStone(anchor);
  // This is an ordered comparison, so it relies on the order of the status values.
  if (anchor.Status() >= UnderAttack && HasNoNeighbourInAtari(anchor.State(), anchor)) {
    LinkOnePointJump(anchor);
  }

  HaneUnderCornerStone(anchor);
  AtariLostChainFromBelow(anchor);
  BridgeAlongEdge(anchor);
  // Acts only for the side to move and posts the chain's size plus two, so three stones give 5.
  CounterAttackNeighbour(anchor);
  RaceInsideShortWall(anchor);
  CutFromFirstLine(anchor);
  RunIntoTheOpen(anchor);
  DescendBesideShortStone(anchor);
  ExtendFromBetweenTwoStones(anchor);
  LinkFirstLineStone(anchor);
}

void PostForChain(const Anchor& anchor) {
  if (anchor.IsTroubled()) ThrowInToWinRace(anchor);
  // One free liberty of the two is enough.
  if (anchor.IsSound() && (anchor.TwoLibA().IsFree() || anchor.TwoLibB().IsFree())) {
    FightOverAdjacentLiberties(anchor);
    GuardAgainstThrowIn(anchor);
  }
}

}  // namespace

void PostShapeRules200(GameState& state) {
  for (const Anchor anchor : StoneAnchors(state)) {
    if (anchor.Liberties() == 2) PostForStone(anchor);
  }
  for (const Anchor anchor : ChainAnchors(state)) {
    if (anchor.Liberties() == 2) PostForChain(anchor);
  }
}

}  // namespace marlowin
