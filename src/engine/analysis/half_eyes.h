#pragma once

#include "rules/game_state.h"

// Points outside the eye spaces that one more move would make an eye.

namespace marlowin::analysis {

// Credits each to its group, and marks the move that makes or spoils it. The point itself is left
// at `EndangeredEyePoint` or `EndangeredNeutralEyePoint`...
void CreditHalfEyes(GameState& state);

// ...until this makes it influence or neutral again.
void RestoreEndangeredEyePoints(GameState& state);

}  // namespace marlowin::analysis
