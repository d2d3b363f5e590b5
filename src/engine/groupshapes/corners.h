#pragma once

#include "rules/game_state.h"

// Life and death, and thin enclosures, in the four corners.

namespace marlowin::groupshapes {

void PostCornerLifePoints(GameState& state);
void SaveCornerEye(GameState& state);
void PostCornerShapePoint(GameState& state);

}  // namespace marlowin::groupshapes
