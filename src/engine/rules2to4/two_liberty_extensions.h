#pragma once

#include "engine/shapes/anchor.h"

// Where a two-liberty chain runs, which is mostly where its attacker blocks.

namespace marlowin::rules2to4 {

void PushBetweenTwoGroups(const Anchor& anchor);
void JumpAheadOfBlock(const Anchor& anchor);
void ExtendHeadOfBentChain(const Anchor& anchor);
void HaneRoundContactStone(const Anchor& anchor);
void RunTowardsKnightsMove(const Anchor& anchor);
void ExtendTowardsTwoPointJump(const Anchor& anchor);
void ExtendFromTigersMouth(const Anchor& anchor);
void TurnAwayFromDeadEnd(const Anchor& anchor);
void RunIntoTheOpen(const Anchor& anchor);
void ExtendFromBetweenTwoStones(const Anchor& anchor);

}  // namespace marlowin::rules2to4
