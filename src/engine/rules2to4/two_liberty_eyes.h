#pragma once

#include "engine/shapes/anchor.h"

// Eyes that are at risk because their wall has two liberties.

namespace marlowin::rules2to4 {

void SplitEyeSpaceFacingLostStone(const Anchor& anchor);
void SplitEyeSpaceBesideLostStone(const Anchor& anchor);
void GuardTwoPointEye(const Anchor& anchor);
void GuardTwoPointEyeAgainstAtari(const Anchor& anchor);
void SaveEyeBetweenShortChains(const Anchor& anchor);

}  // namespace marlowin::rules2to4
