#pragma once

#include "engine/shapes/anchor.h"

// A chain's last liberty outside its territory: once it is filled, the owner must play inside.

namespace marlowin::firsthit {

Cell ForceConnectionInside(const Anchor& anchor);
Cell FillLastOutsideLiberty(const Anchor& anchor);
Cell AtariFromOutside(const Anchor& anchor);
Cell ConnectOutside(const Anchor& anchor);
Cell ExtendOutside(const Anchor& anchor);
Cell ExtendOutsideWithGain(const Anchor& anchor);
Cell TakeOutsideLibertyOfThree(const Anchor& anchor);

}  // namespace marlowin::firsthit
