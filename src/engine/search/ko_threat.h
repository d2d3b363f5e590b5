#pragma once

#include "rules/game_state.h"

namespace marlowin::search {

// An atari inside the opponent's territory that it will have to answer; else `NoPoint`.
Cell FindKoThreat(const GameState& state);

}  // namespace marlowin::search
