#pragma once

#include "engine/shapes/anchor.h"

// Fights that the look-ahead did not think worth a move, played out when nothing else is left.

namespace marlowin::firsthit {

Cell PlayAtariThatGainsPoints(const Anchor& anchor);
Cell PlayAtariLiberty(const Anchor& anchor);
Cell PlayAtariLibertyByTerritory(const Anchor& anchor);
Cell PlayPointOfAttack(const Anchor& anchor);
Cell TightenOnWeakChain(const Anchor& anchor);

}  // namespace marlowin::firsthit
