#pragma once

#include <string>
#include <vector>

#include "rules/game_state.h"

namespace marlowin::openings {

using Moves = std::vector<Cell>;

Moves Extended(Moves moves, Cell move);
GameState Replay(const Moves& moves);

// The same for all positions that differ only in orientation, or in which colour is to move.
std::string KeyOf(const GameState& state);

}  // namespace marlowin::openings
