#pragma once

#include "engine/shapes/anchor.h"

// The kos that are left at the end of the game: taking them, and filling them.

namespace marlowin::firsthit {

Cell SettleKo(const Anchor& anchor);
Cell SettleKoWithCut(const Anchor& anchor);
Cell PlayAtLastKo(const Anchor& anchor);

}  // namespace marlowin::firsthit
