#pragma once

#include "engine/shapes/anchor.h"

namespace marlowin::tactics {

// Posts the capture of an opponent's chain in atari, unless it can wait. A chain that cannot run is
// marked `GivenUp`, and one that needs no more thought `AtariHandled`.
void PostCaptureAtariChain(const Anchor& chain);

// Where a lone stone of the mover's shares its last liberty with a chain in atari, posts the move
// that leaves it as the bait of a snap-back.
void PostSnapBacks(GameState& state);

}  // namespace marlowin::tactics
