#pragma once

#include "game/game.h"

namespace marlowin {

// A stone at the cursor, or its refusal; then the computer's answer, if it plays.
void PlayUserMove(Game& game);

}  // namespace marlowin
