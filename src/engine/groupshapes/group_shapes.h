#pragma once

#include "rules/game_state.h"

namespace marlowin {

// Shape rules chosen by a group's standing and eyes, and life and death in the corners. They post
// to the candidate list, and leave the position as they found it.
void PostShapeRules500(GameState& state);

}  // namespace marlowin
