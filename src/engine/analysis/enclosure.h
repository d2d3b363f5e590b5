#pragma once

#include "rules/game_state.h"

namespace marlowin::analysis {

// Raises each group's mark by one `EnclosureStep` for every direction in which it cannot extend,
// and marks the points where it can.
void RateEnclosures(GameState& state);

// Records each chain's group mark as it stands now, and for an enclosed group the one opposing
// group round it.
void RecordEnclosingGroups(GameState& state);

}  // namespace marlowin::analysis
