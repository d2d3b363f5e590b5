#pragma once

#include "rules/game_state.h"

// Fixed shapes round a stone on a 2-2 point.

namespace marlowin::laterules {

void PostCornerRule648(GameState& state);
void PostCornerRule660(GameState& state);

}  // namespace marlowin::laterules
