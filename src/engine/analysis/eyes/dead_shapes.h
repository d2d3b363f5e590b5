#pragma once

#include "rules/game_state.h"

// Chains that leave only one eye behind when they are captured.

namespace marlowin::eyes {

// These three look at the stones round `stone`, and not at the size of its chain.
bool HasSquareOrPyramidFour(const GameState& state, Cell stone);
bool HasCrossedOrBulkyFive(const GameState& state, Cell stone);
bool HasRabbitySix(const GameState& state, Cell stone);

// The chain has three to six stones in a dead shape, and liberties enough to hold the space round
// it. Where the surrounding side has yet to close that space, the sealing points are marked.
bool IsDeadShapeBySize(GameState& state, Cell stone);

}  // namespace marlowin::eyes
