#pragma once

#include "rules/game_state.h"

namespace marlowin::analysis {

// Takes eye value back from a group where its opponent can break into the wall between its eye
// points, and marks the place.
void ApplyEyeSpoilingPoints(GameState& state);

}  // namespace marlowin::analysis
