#pragma once

#include "rules/game_state.h"

namespace marlowin {

// The first work of a node, on an analysed position: weighs the chains, posts the captures,
// rescues, attacks and defences of those that are short of liberties, and marks the chains so dealt
// with. On the way it estimates the territory, and in the real position sets `ScoreMargin`.
void PostChainTactics(GameState& state);

}  // namespace marlowin
