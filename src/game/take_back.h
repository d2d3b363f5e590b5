#pragma once

#include "game/game.h"

namespace marlowin {

// Undoes the last move, if there is one.
void TakeBackMove(Game& game);

}  // namespace marlowin
