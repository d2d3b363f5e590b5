#pragma once

#include "rules/game_state.h"

namespace marlowin {

// The last shape rules to post at a node: connections, key points and the 2-2 points. They leave
// the position as they found it.
void PostShapeRules600(GameState& state);

}  // namespace marlowin
