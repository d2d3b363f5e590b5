#pragma once

#include "engine/shapes/anchor.h"

// Gaps in the wall of a territory: the owner closes them, and the opponent pushes in.

namespace marlowin::firsthit {

Cell WedgeBesideTerritory(const Anchor& anchor);
Cell GuardJumpThatFailsToHold(const Anchor& anchor);
Cell ForestallAtariInside(const Anchor& anchor);
Cell FillJumpBeforeTerritory(const Anchor& anchor);
Cell GuardLooseJump(const Anchor& anchor);
Cell FillPeepedJumpOnBorder(const Anchor& anchor);
Cell WedgeIntoFacingJump(const Anchor& anchor);
Cell WedgeBetweenTerritories(const Anchor& anchor);
Cell CloseTwoPointGap(const Anchor& anchor);
Cell FillJumpThatIsHardToBlock(const Anchor& anchor);

}  // namespace marlowin::firsthit
