#pragma once

#include "rules/game_state.h"

namespace marlowin::tactics {

// When the last move has taken a ko on which a weak group's connection depends, posts the mover's
// best threat to run away and its best atari.
void PostKoThreats(GameState& state);

}  // namespace marlowin::tactics
