#pragma once

#include "engine/shapes/anchor.h"

// Small eyes, and the diagonals that make them real or false.

namespace marlowin::firsthit {

Cell AttackShortEyeShape(const Anchor& anchor);
Cell GuardShortEyeShape(const Anchor& anchor);
Cell CloseMouth(const Anchor& anchor);
Cell CompleteEye(const Anchor& anchor);
Cell ConnectBesideSoleOutlet(const Anchor& anchor);
Cell TakeDecidingDiagonal(const Anchor& anchor);
Cell FillOwnEyeShapePoint(const Anchor& anchor);

}  // namespace marlowin::firsthit
