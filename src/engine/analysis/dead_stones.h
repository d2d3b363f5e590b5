#pragma once

#include "rules/game_state.h"

namespace marlowin::analysis {

// Negates the mark of every enclosed group with one eye at most, brings back those that nothing
// living can capture, and gives the points next to the rest to their opponent.
void ReviseDeadStones(GameState& state);

}  // namespace marlowin::analysis
