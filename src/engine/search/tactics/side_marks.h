#pragma once

#include "rules/game_state.h"

namespace marlowin::tactics {

// A border needs no guarding where the opposing stone that presses on it is itself in trouble.
void ClearNeedlessSideMarks(GameState& state);

}  // namespace marlowin::tactics
