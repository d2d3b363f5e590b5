/*
 * Declares rules that map one anchor to one cell, the signature that `OnStones` and `OnChains`
 * need to make a stage of a rule; in `RunStages`, an answer of `NoPoint` hands over to the next
 * stage.
 */
#pragma once

#include "engine/shapes/anchor.h"

// Crawls, clamps and placements along the second line.

namespace marlowin::firsthit {

Cell CrawlAlongSecondLine(const Anchor& anchor);
Cell HaneWithFriendBehind(const Anchor& anchor);
Cell TurnUnderContactStone(const Anchor& anchor);
Cell ClampSecondLineStone(const Anchor& anchor);
Cell HaneWhereBlockFails(const Anchor& anchor);
Cell CrawlOrJumpUnderStone(const Anchor& anchor);
Cell GuardGapBehindHane(const Anchor& anchor);
Cell JumpAlongSecondLine(const Anchor& anchor);
Cell PlaceBehindHane(const Anchor& anchor);
Cell GuardSmallEdgeSpace(const Anchor& anchor);
Cell BlockOrJumpUnderPair(const Anchor& anchor);
Cell LinkUnderneath(const Anchor& anchor);

}  // namespace marlowin::firsthit
