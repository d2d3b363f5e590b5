#pragma once

#include "rules/game_state.h"

namespace marlowin::analysis {

// Joins the stones into groups by the links that the ownership map has left uncut, writes each
// group's id on its stones, and fills `GroupSize`. A chain in atari is an enclosed group by itself.
void BuildGroups(GameState& state);

}  // namespace marlowin::analysis
