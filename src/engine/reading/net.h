#pragma once

#include "rules/game_state.h"

// Catching a chain without giving atari. These go by the reading tables.

namespace marlowin {

// The chain through `stone` is caught by a stone diagonally between its two liberties.
bool IsCaughtInNet(GameState& state, Colour defender, Cell stone, Cell first, Cell second);

// The attacker plays `block` and the defender pushes at `push`: the chain is then caught, with no
// help from its liberty `spare`. False unless all three points are empty.
bool IsCaughtAfterExchange(GameState& state, Colour defender, Cell block, Cell push, Cell spare);

// After the block, the chain is caught whichever of the two exits it tries.
bool IsCaughtEitherWay(GameState& state, Colour defender, Cell block, Cell first, Cell second);

// The three-liberty chain through `stone` is caught by a block on one of its liberties.
bool IsThreeLibertyChainCaught(GameState& state, Colour defender, Cell stone);

}  // namespace marlowin
