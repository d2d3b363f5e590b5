#pragma once

#include "rules/game_state.h"

// What the analysis has found next to one or two chains.

namespace marlowin::analysis {

// A stone that is dead, or marked by the tactics, touches one of the two chains...
bool ChainsTouchNegativeStatus(const GameState& state, ChainId first, ChainId second);
// ...and its status is not `except`.
bool ChainsTouchOtherNegativeStatus(const GameState& state, ChainId first, ChainId second,
                                    int except);

// An eye space of two points with a weak spot in its wall. False when none was found.
struct TwoPointEye {
  Cell point = NoPoint;  // The point of the eye that the chain touches.
  Cell stone = NoPoint;  // A stone next to that point that has only two liberties.

  explicit operator bool() const { return point != NoPoint; }
};

// `colour` is that of the two-liberty stone.
TwoPointEye FindTwoPointEyeBesideChain(const GameState& state, Colour colour, ChainId chain);
// Here the stone must belong to a third chain.
TwoPointEye FindTwoPointEyeBesideChains(const GameState& state, Colour colour, ChainId first,
                                        ChainId second);

}  // namespace marlowin::analysis
