#pragma once

#include "rules/game_state.h"

// What the empty regions inside a group are worth as eyes.

namespace marlowin {
class KnowledgeData;
}

namespace marlowin::eyes {

// Judges the region of territory round `start`, marks the point that decides it, and credits its
// value to the group of `stone`. The region is left at `EyeRegionTemp`, with its `EyeRegionCode`
// and `EyeRegionMark` filled in.
void EvaluateEyeSpace(GameState& state, const KnowledgeData& knowledge, Cell stone, Cell start);

// Makes territory again of every judged region, for the colour of the newest stone that reaches it.
void RestoreEvaluatedRegions(GameState& state);

}  // namespace marlowin::eyes
