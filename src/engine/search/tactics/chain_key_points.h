#pragma once

#include "engine/shapes/anchor.h"

// The opponent's key point is one's own: these are posted for a chain of either colour.

namespace marlowin::tactics {

// The atari after which, once the chain has run, a second move threatens it and a friend together.
void PostLibertyOfTwoLibertyChain(const Anchor& chain);

// The net, diagonally between two of the chain's liberties.
void PostKeyPointOfTwoLibertyChain(const Anchor& chain);
void PostKeyPointOfThreeLibertyChain(const Anchor& chain);

}  // namespace marlowin::tactics
