#include "engine/analysis/eyes/dead_chain_eyes.h"

#include "engine/analysis/eyes/captured_stone_eyes.h"
#include "engine/analysis/eyes/corner_eyes.h"
#include "engine/analysis/eyes/dead_shapes.h"
#include "engine/analysis/eyes/enclosing_groups.h"
#include "engine/analysis/eyes/ko_eyes.h"
#include "engine/analysis/eyes/wall_gaps.h"
#include "engine/reading/neighbours.h"

// A dead stone is seen by the side that will capture it: "own" is that side.

namespace marlowin::eyes {
namespace {

using analysis::IsInKnownShape;

// --- Chains that are credited before the general rule meets them ---

// Four stones that can grow into a bulky five, which their captor cannot prevent.
void CreditFourWithSafeGap(const EyeSite& stone) {
  GameState& state = stone.State();
  if (stone.Liberties() != 2 || stone.Size() != 4 || stone.EnclosingGroup() == NoStatus) return;

  const Point gap = stone.At(analysis::FindSquareCompletionPoint(state, stone.Other(), stone));
  if (gap == NoPoint || gap.LibertiesIfOwn() != 1) return;
  const Point captor = stone.At(FindNeighbourOfColour(state, stone.Own(), gap));
  if (captor == NoPoint) return;

  MarkCredited(state, stone);
  analysis::AddEyeValue(state, captor.Status(), OneEye);
}

void CreditSpecialChains(GameState& state) {
  for (const Cell cell : EachChainOnce(state)) {
    const EyeSite stone = SeenByCaptor(state, cell);
    if (stone.Status() < Enclosed || stone.IsHandled()) continue;

    CreditFourWithSafeGap(stone);
    if (!stone.InAtari() && stone.Size() > 1 && EyeDigit(stone.Status()) == NoEye &&
        !IsInKnownShape(stone)) {
      JudgeLibertyRace(state, stone);
    }
    if (stone.InAtari() && stone.Size() == 1 && stone.EscapeLiberties() == 0) {
      CreditAtariStoneEye(stone);
    }
  }
}

// A small chain is held by a diagonal stone, and by one next to that which is short of liberties.
//   @ . O
//   . O
void CreditNettedChains(GameState& state) {
  const auto holdsNet = [](const Shape& at) {
    return at.AreEmpty({{1, 0}, {0, 1}}) && at(1, 1).IsOwn(libs > 1) &&
           (at(2, 0).IsOwn(libs == 2) || at(0, 2).IsOwn(libs == 2)) &&
           EyeDigit(at(1, 1).Status()) < TwoEyes;
  };
  for (const Cell cell : StonesNewestFirst(state)) {
    const EyeSite stone = SeenByCaptor(state, cell);
    if (stone.Liberties() != 3 || !IsEyeless(stone) || stone.Size() > 3 || stone.IsHandled() ||
        IsInKnownShape(stone)) {
      continue;
    }
    if (const auto at = stone.FirstMatch({V, I, R2, H}, holdsNet)) {
      MarkCredited(state, stone);
      analysis::AddEyeValue(state, (*at)(1, 1).Status(), OneEye);
    }
  }
}

// --- What a dead chain leaves behind, by its size and shape ---

// Playing in the gap of a bent three would make a real eye of the point next to it.
bool HasEyePointBesideGap(const Point& gap) {
  if (!analysis::IsSelfAtariBesidePoint(gap.State(), gap.Other(), gap)) return false;
  const Point eye = gap.At(FindEmptyNeighbour(gap.State(), gap));
  const int flaws = CountEyeFlaws(eye);
  return flaws == 0 || (flaws == 1 && NoneOf(eye.Diagonals(), IsUnclaimed));
}

int JudgeThreeDeadStones(const EyeSite& stone) {
  const Point gap = stone.At(analysis::FindSquareGapNear(stone.State(), stone.Other(), stone));
  if (gap == NoPoint || !HasEyePointBesideGap(gap)) return OneEye;
  stone.SetKeyPoint(gap, key::EyeCapture);
  return EyeAndAHalf;
}

// A bent or zigzag four leaves two eyes, unless it grows into a bulky five first.
int JudgeFourDeadStones(const EyeSite& stone) {
  if (HasSquareOrPyramidFour(stone.State(), stone)) return OneEye;
  if (stone.Liberties() > 2) return TwoEyes;

  const Point gap =
      stone.At(analysis::FindSquareCompletionPoint(stone.State(), stone.Other(), stone));
  if (gap.LibertiesIfOther() == 0) return TwoEyes;

  stone.SetKeyPoint(gap, key::EyeCapture);
  const bool touchesHalfEye = AnyOf(gap.Neighbours(), [](const Point& point) {
    return point.Status() >= EndangeredEyePoint && point.Status() < EyeRegionTemp;
  });
  return touchesHalfEye ? OneEye : EyeAndAHalf;
}

int JudgeDeadChain(const EyeSite& stone, CellSet& judgedStones) {
  const GameState& state = stone.State();
  if (stone.Size() < 3 && !stone.InAtari() && analysis::HasRoomToLive(state, stone)) return TwoEyes;

  switch (stone.Size()) {
    case 1:
      return JudgeOneDeadStone(stone, judgedStones);
    case 2:
      return JudgeTwoDeadStones(stone);
    case 3:
      return JudgeThreeDeadStones(stone);
    case 4:
      return JudgeFourDeadStones(stone);
    case 5:
      return HasCrossedOrBulkyFive(state, stone) ? OneEye : TwoEyes;
    case 6:
      return HasRabbitySix(state, stone) ? OneEye : TwoEyes;
    default:
      return TwoEyes;
  }
}

// In atari, but taking it starts a ko or a snap-back; or it can run into the open.
bool HasReprieve(const Point& stone) {
  return stone.InAtari() && (stone.IsKoStone() || stone.CaptureBackLink() != 0 ||
                             (stone.EscapeLiberties() != 0 && stone.AtariLiberty().Line() > 2));
}

void CreditDeadChains(GameState& state) {
  CellSet judgedStones;
  for (const Cell cell : EachChainOnce(state)) {
    const EyeSite stone = SeenByCaptor(state, cell);
    if (!IsShortOfEyes(stone) || stone.IsHandled() || IsInKnownShape(stone) || HasReprieve(stone)) {
      continue;
    }
    const int captors = MergeEnclosingGroups(state, stone);
    if (captors == NoStatus) continue;
    if (const int value = JudgeDeadChain(stone, judgedStones); value != NoEye) {
      analysis::AddEyeValue(state, captors, value);
    }
  }
}

}  // namespace

void CreditDeadStoneEyes(GameState& state) {
  state.ChainHandled.Clear();
  CreditCornerPocketEye(state);
  CreditCornerEdgeStoneEye(state);
  CreditKoStoneEyes(state);
  CreditSpecialChains(state);
  CreditNettedChains(state);
  CreditDeadChains(state);

  for (const Cell stone : StonesNewestFirst(state)) {
    if (EyeDigit(state.PointStatus[stone]) < TwoEyes) MarkWallGapPoints(state, stone);
  }
}

}  // namespace marlowin::eyes
