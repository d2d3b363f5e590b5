/*
 * Runs the late shape rules over a position in a fixed order. Whole rows of rules come first:
 * connections, breakouts, room for weak groups, then eye points, with each rule going over the
 * stones before the next one starts. A rule for chains, a stone-by-stone scan and two corner rules
 * follow. Rules in a row pass state along through a `PostedPointList` or a `ServedGroups`, both of
 * which live no longer than their row, so the order of the calls within a row decides which rule
 * gets to a group first.
 */
#include "engine/laterules/late_rules.h"

#include "engine/laterules/bases.h"
#include "engine/laterules/connections.h"
#include "engine/laterules/corners.h"
#include "engine/laterules/edge_links.h"
#include "engine/laterules/escapes.h"
#include "engine/laterules/eye_captures.h"
#include "engine/laterules/eye_points.h"
#include "engine/laterules/eye_space.h"
#include "engine/laterules/running.h"
#include "engine/laterules/served_groups.h"

namespace marlowin::laterules {
namespace {

// Up to the final scan, each rule sees every stone before the next rule begins.
template <class Rule, class... Shared>
void TryOnAll(GameState& state, Rule rule, Shared&... shared) {
  // The shared lists go in by reference, so what a rule writes for one stone is there for the next
  // stone and for the next rule.
  for (const Anchor anchor : StoneAnchors(state)) rule(anchor, shared...);
}

// The list is asked again before each stone. Once a rule serves a group through one stone, the
// group's other stones are passed over, by this rule and by the later rules of the row that also
// come through here.
template <class Rule>
void TryOnUnserved(GameState& state, Rule rule, ServedGroups& served) {
  for (const Anchor anchor : StoneAnchors(state)) {
    if (!served.Contains(anchor)) rule(anchor, served);
  }
}

void PostConnections(GameState& state) {
  PostedPointList posted;
  TryOnAll(state, TakeSharedConnection, posted);
  TryOnAll(state, TakeOwnConnection, posted);
  TryOnAll(state, ConnectToSaferStone, posted);
  TryOnAll(state, ConnectEyelessGroup, posted);
  TryOnAll(state, ConnectAgainstPeep, posted);
}

void PostBreakouts(GameState& state) {
  TryOnAll(state, JumpThroughGap);
  TryOnAll(state, LinkUnderThirdLineStone);
  TryOnAll(state, WedgeWithAtari);
}

// A group takes its move from the first of these rules to serve it, so moving a call up or down
// changes which move is posted. The list is separate from the one in `PostEyePoints`: a group
// served here can still be offered an eye point there.
void PostRoomForWeakGroups(GameState& state) {
  ServedGroups served;
  TryOnUnserved(state, JoinOneEyedGroups, served);
  TryOnUnserved(state, JoinDeadGroups, served);
  TryOnUnserved(state, HaneUnderToLink, served);
  TryOnUnserved(state, SlideAlongSide, served);
  // The test is strict: at a `MoveCount` of 10 the rule is skipped, at 11 it runs.
  if (state.MoveCount > 10) TryOnUnserved(state, WidenSideSpace, served);
  TryOnUnserved(state, BlockSlideUnderneath, served);
  TryOnUnserved(state, MakeBase, served);
  TryOnUnserved(state, TakeSharedOpening, served);
  if (state.MoveCount > 35) TryOnUnserved(state, TakeOwnOpening, served);
}

void PostEyePoints(GameState& state) {
  ServedGroups served;
  TryOnUnserved(state, ThrowIntoTwoPointEye, served);
  TryOnUnserved(state, DecideHalfEye, served);
  // Tried on served groups as well, though it is still handed the list.
  TryOnAll(state, CloseEyeOnSide, served);
  TryOnUnserved(state, SealEyeSpace, served);
  // Runs without the list, so it neither passes over served groups nor marks any.
  TryOnAll(state, ExtendShortChain);
  TryOnUnserved(state, TakeShapeVitalPoint, served);
  TryOnUnserved(state, DecideFourPointEye, served);
  TryOnUnserved(state, TakeVitalDiagonal, served);
  TryOnUnserved(state, MakeSecondEye, served);
  TryOnUnserved(state, MakeTwoEyesAtOnce, served);
  TryOnUnserved(state, TakeEyeMakingPoint, served);
  TryOnUnserved(state, MakeEyeBesideSelfAtari, served);
  TryOnUnserved(state, TakeKoForEye, served);
  TryOnUnserved(state, TakeKoBetweenEyes, served);
  TryOnUnserved(state, TakeVitalPoint, served);
  TryOnUnserved(state, TakeEyeSpoilingPoint, served);
  TryOnUnserved(state, CaptureForEye, served);
  TryOnUnserved(state, TakeSealingPoint, served);
}

// The final scan tries all its rules on one stone before it goes on to the next.
void ScanWeakStone(const Anchor& anchor) {
  AtariStoneInsideEye(anchor);
  AtariStoneUnderneath(anchor);
  if (anchor.IsMovers()) {
    DescendWithAtari(anchor);
    JumpIntoOpen(anchor);
    JumpDownBesideStone(anchor);
    JumpDownUnderFriend(anchor);
    JumpAlongFirstLine(anchor);
    DescendBetweenHanes(anchor);
  }
  ConnectDeadChains(anchor);
  ComeUpFromEdge(anchor);
  JumpUnderStone(anchor);
  BumpAlongThirdLine(anchor);
  HaneUnderBlock(anchor);
  BlockOnSecondLine(anchor);
  ConnectOverEdgeFight(anchor);
  SplitSevenPointEye(anchor);
  WedgeIntoSecondLineJump(anchor);
  StopLinkUnderneath(anchor);
  GuardSideEyeFromSlide(anchor);
  DescendToCloseEye(anchor);
  DivideEdgeEye(anchor);
  BlockHaneAtTwoPointEye(anchor);
}

void ScanEyeSpaceAndSides(const Anchor& anchor) {
  CloseOpenEyeSpace(anchor);
  HaneAtThreePointEye(anchor);
  BridgeUnderToEyedFriend(anchor);
  CrawlOutToFriend(anchor);
  if (anchor.IsEnclosed()) {
    JumpDownBetweenLegs(anchor);
    GuardCornerEye(anchor);
    CloseEyeBesidePrisoner(anchor);
    GuardDiagonalBetweenEyes(anchor);
    ConnectAboveEdgeEye(anchor);
  }
  // Makes its own test for trouble and does not ask for the eye digit, so it stands outside the
  // one-eye condition below.
  FightSideRace(anchor);
  if (anchor.IsTroubled() && anchor.GroupEyeDigit() == OneEye) {
    DivideOpenSpace(anchor);
    GainEyeByThreat(anchor);
  }
  if (anchor.IsSound()) {
    HoldLongEdgeLink(anchor);
    HoldSideJump(anchor);
    KeepPrisonerFromLinking(anchor);
  }
}

}  // namespace
}  // namespace marlowin::laterules

namespace marlowin {

void PostShapeRules600(GameState& state) {
  using namespace laterules;

  PostConnections(state);
  PostBreakouts(state);
  PostRoomForWeakGroups(state);
  PostEyePoints(state);
  for (const Anchor chain : ChainAnchors(state)) SaveEyeOfChain(chain);
  for (const Anchor anchor : StoneAnchors(state)) {
    ScanWeakStone(anchor);
    ScanEyeSpaceAndSides(anchor);
  }
  PostCornerRule648(state);
  PostCornerRule660(state);
}

}  // namespace marlowin
