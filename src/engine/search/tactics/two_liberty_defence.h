#pragma once

#include "engine/shapes/anchor.h"

namespace marlowin::tactics {

// Reads whether a chain of the mover's with two liberties can be caught, and posts its defences. A
// chain in danger is marked `UnderAttack`, or `JudgedLost` if nothing would help; the point from
// which it would be attacked goes into its `AtariLiberty`.
void PostDefendTwoLibertyChain(const Anchor& chain);

}  // namespace marlowin::tactics
