#pragma once

#include "engine/shapes/anchor.h"

namespace marlowin::tactics {

// Posts the one move, if there is any, that catches an opponent's chain of three liberties.
void PostAttackThreeLibertyChain(const Anchor& chain);

}  // namespace marlowin::tactics
