#pragma once

#include "rules/game_state.h"

namespace marlowin::eyes {

// `stone` is the middle of three in a row. If they are one side of a room of six points, and the
// opponent has taken one of its two middle points, the other is marked as a sealing point.
void MarkWallGapPoints(GameState& state, Cell stone);

}  // namespace marlowin::eyes
