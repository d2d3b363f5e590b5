#pragma once

#include "rules/game_state.h"

// Points that threaten two short chains at once. They serve either side, and the chain at which
// they are found is marked as under attack.

namespace marlowin::tactics {

// The liberty that two chains of two liberties share.
void PostConnections(GameState& state);

// The liberties that a chain of three shares with a chain of two on either side of it.
void PostSplits(GameState& state);

}  // namespace marlowin::tactics
