#pragma once

#include "rules/game_state.h"

namespace marlowin::search {

// A point inside the opponent's territory, for a side that is behind; else `NoPoint`.
Cell FindInvasionPoint(const GameState& state);

}  // namespace marlowin::search
