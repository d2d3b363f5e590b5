#pragma once

#include "engine/shapes/anchor.h"

// Ataris on chains of two liberties, and the extensions that forestall them.

namespace marlowin::firsthit {

Cell DoubleAtariFromAtari(const Anchor& anchor);
Cell TakeOpenLiberty(const Anchor& anchor);
Cell AtariAtHeadOfChain(const Anchor& anchor);
Cell AtariTowardsDeadEnd(const Anchor& anchor);
Cell AtariTowardsWaitingStone(const Anchor& anchor);
Cell AtariAcrossKnightsMove(const Anchor& anchor);
Cell ShortenDiagonalPartner(const Anchor& anchor);
Cell ExtendAlongsideStone(const Anchor& anchor);
Cell ExtendIntoOpenSpace(const Anchor& anchor);
Cell TakeLibertyInKnightsGap(const Anchor& anchor);

}  // namespace marlowin::firsthit
