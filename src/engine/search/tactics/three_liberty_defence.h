#pragma once

#include "engine/shapes/anchor.h"

namespace marlowin::tactics {

// Reads whether a chain of the mover's with three liberties can be caught, and posts one defence.
void PostDefendThreeLibertyChain(const Anchor& chain);

}  // namespace marlowin::tactics
