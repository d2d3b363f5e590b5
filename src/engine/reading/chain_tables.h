#pragma once

#include "rules/game_state.h"

namespace marlowin {

// The first step of every analysis: fills `ChainTactics` and marks the snap-backs. It also clears
// the chain tables and the extra points that the later steps fill.
void BuildChainTacticsTables(GameState& state);

}  // namespace marlowin
