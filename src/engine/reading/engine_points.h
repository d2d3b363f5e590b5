#pragma once

#include "rules/game_state.h"

namespace marlowin {

// Marks the eyes of `mover`, and the points where it would put itself in atari.
void MarkEnginePoints(GameState& state, Colour mover);

}  // namespace marlowin
