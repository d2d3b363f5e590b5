#pragma once

#include "rules/game_state.h"

// Shape rules around the stones of chains that are short of liberties. They post to the candidate
// list, and leave the position as they found it.

namespace marlowin {

void PostShapeRules200(GameState& state);  // Two liberties.
void PostShapeRules300(GameState& state);  // Three.
void PostShapeRules400(GameState& state);  // Four.

}  // namespace marlowin
