#pragma once

#include "rules/game_state.h"

// The capture reader: would this stone, or this chain, be lost? It reads on from whatever trial
// stones stand on the board, and leaves the position as it found it.

namespace marlowin {

// A stone of `colour` on `point` would be lost: in atari, or caught with two liberties by the edge,
// a net or a ladder. False when the point is not empty.
bool IsCapturedAfterPlay(GameState& state, Colour colour, Cell point);

// After the trial stone that the caller has just placed, the chain through `stone` is caught at
// its first two liberties. False when it has fewer than two.
bool IsChainCapturedAfterMove(GameState& state, Colour defender, Cell stone);

// A chain in atari gets away by extending at `point`.
bool CanChainEscapeAt(GameState& state, Colour colour, Cell point);

// A ladder from either side catches the two-liberty chain through `stone`.
bool CanCaptureTwoLibertyChain(GameState& state, Colour defender, Cell stone);

}  // namespace marlowin
