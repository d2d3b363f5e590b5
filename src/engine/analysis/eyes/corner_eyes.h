#pragma once

#include "rules/game_state.h"

// Eyes in fixed corner shapes, which the general rules do not see.

namespace marlowin::eyes {

// A group that stands on the 2-2 point and shuts in stones on the 1-2 points.
void CreditCornerPocketEye(GameState& state);

// The same wall round one stone on a 1-2 point, which has at most one friend on the edge.
void CreditCornerEdgeStoneEye(GameState& state);

// A group of `owner` that holds the 1-1 and 2-2 points, with an opposing stone next to both.
void CreditCornerBlockEye(GameState& state, Colour owner);

}  // namespace marlowin::eyes
