#pragma once

#include "rules/game_state.h"

namespace marlowin::analysis {

enum class WeakGroupPass { First, Second };

// An enclosed group without two eyes counts as one level less enclosed if it can link up with a
// settled stone, or extend along the second line; the move is marked. The second pass asks more of
// a settled stone, and closes the analysis: it fills `GroupEyeDigit` and makes the last corrections
// to the enclosure levels.
void ConnectWeakGroups(GameState& state, WeakGroupPass pass);

}  // namespace marlowin::analysis
