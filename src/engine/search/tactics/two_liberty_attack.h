#pragma once

#include "engine/shapes/anchor.h"

namespace marlowin::tactics {

// Looks for a way to catch an opponent's chain of two liberties, and posts it. A chain that can be
// caught is marked `UnderAttack`, or `JudgedLost` if it is not worth the move; the point of attack
// goes into its `AtariLiberty`.
void PostAttackTwoLibertyChain(const Anchor& chain);

}  // namespace marlowin::tactics
