#pragma once

#include "rules/game_state.h"
#include "rules/random.h"

namespace marlowin {

// Any legal point for the side to move that fills no eye of its own; failing that, a pass.
Cell ChooseRandomMove(const GameState& state, Random& random);

}  // namespace marlowin
