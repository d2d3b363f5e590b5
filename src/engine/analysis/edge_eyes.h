#pragma once

#include "rules/game_state.h"

namespace marlowin::analysis {

// Credits each stone's group with the room that it has for making eyes along the edge, one eye at
// most for a stone, and marks the moves that would make them.
void CreditEdgeEyePotential(GameState& state);

}  // namespace marlowin::analysis
