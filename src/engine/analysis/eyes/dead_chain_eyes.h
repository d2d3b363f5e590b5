#pragma once

#include "rules/game_state.h"

namespace marlowin::eyes {

// Joins the groups round each dead chain, and credits them with the eyes that its capture leaves.
void CreditDeadStoneEyes(GameState& state);

}  // namespace marlowin::eyes
