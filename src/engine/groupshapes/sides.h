/*
 * Declares the shape functions for play along the sides; each reads one anchor and returns
 * nothing, so a caller cannot tell from the call itself whether the shape was found.
 */
#pragma once

#include "engine/shapes/anchor.h"

// Extensions, blocks and slides along the sides.

namespace marlowin::groupshapes {

void ComeOutPastLowPincer(const Anchor& anchor);
void LeanOnPincerStone(const Anchor& anchor);
void SlideTowardsDeadStones(const Anchor& anchor);
void ExtendFromShortWall(const Anchor& anchor);
void HaneUnderCornerStone(const Anchor& anchor);
void BlockOnSecondLine(const Anchor& anchor);
void StopStoneUnderneath(const Anchor& anchor);
void StopSlideFromEdge(const Anchor& anchor);
void StopStoneAtTerritoryGate(const Anchor& anchor);
void PushUpFromSecondLine(const Anchor& anchor);

}  // namespace marlowin::groupshapes
