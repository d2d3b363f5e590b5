#pragma once

#include "rules/game_state.h"

namespace marlowin::tactics {

// Fills `ChainStakes`: which chains are short of eyes, what hangs on each, and which are worth a
// fight.
void WeighChains(GameState& state);

}  // namespace marlowin::tactics
