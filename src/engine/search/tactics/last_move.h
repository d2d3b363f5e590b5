#pragma once

#include "rules/game_state.h"

// Local answers to the opponent's last move, which must be a stone.

namespace marlowin::tactics {

// When it gives atari, and is short of liberties itself.
void PostAnswersToAtari(GameState& state);

// When it comes in along the edge, or is a lost stone that still makes trouble. These need the
// chains weighed and the score counted.
void PostAnswersToLastMove(GameState& state);

}  // namespace marlowin::tactics
