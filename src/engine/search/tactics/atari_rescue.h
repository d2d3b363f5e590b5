#pragma once

#include "engine/shapes/anchor.h"

namespace marlowin::tactics {

// Posts the move that saves a chain of the mover's in atari, if it is worth saving. A chain that is
// let go is marked `GivenUp`, and one that needs no more thought `AtariHandled`.
void PostSaveAtariChain(const Anchor& chain);

}  // namespace marlowin::tactics
