/*
 * Rules that check how near a group is to life, look for a marked key point close by, and serve or
 * post a move there.
 */
#pragma once

#include "engine/laterules/served_groups.h"
#include "engine/shapes/anchor.h"

// The points at which, by the analysis, an eye is made or spoilt.

namespace marlowin::laterules {

void ThrowIntoTwoPointEye(const Anchor& anchor, ServedGroups& served);
void DecideHalfEye(const Anchor& anchor, ServedGroups& served);
void TakeShapeVitalPoint(const Anchor& anchor, ServedGroups& served);
// Marks the group's stones once the key point is free, even if no move is then posted.
void DecideFourPointEye(const Anchor& anchor, ServedGroups& served);
void TakeVitalDiagonal(const Anchor& anchor, ServedGroups& served);
void MakeSecondEye(const Anchor& anchor, ServedGroups& served);
void MakeTwoEyesAtOnce(const Anchor& anchor, ServedGroups& served);
// Only an adjacent point may be a self-atari, and then no neighbouring chain of the mover's may
// exceed five stones.
void TakeEyeMakingPoint(const Anchor& anchor, ServedGroups& served);
void MakeEyeBesideSelfAtari(const Anchor& anchor, ServedGroups& served);
void TakeVitalPoint(const Anchor& anchor, ServedGroups& served);
void TakeEyeSpoilingPoint(const Anchor& anchor, ServedGroups& served);
void TakeSealingPoint(const Anchor& anchor, ServedGroups& served);
void SaveEyeOfChain(const Anchor& chain);

}  // namespace marlowin::laterules
