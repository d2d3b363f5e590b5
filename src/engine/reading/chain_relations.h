#pragma once

#include "rules/game_state.h"

// How a chain stands to the stones around it.

namespace marlowin {

// The chain through `stone` touches `chain`, or is a clear jump or diagonal step away from it.
bool IsChainNearChain(const Position& position, ChainId chain, Cell stone);

// A point next to the chain has the status `code`, or one a clear jump away has.
bool ChainTouchesCode(const GameState& state, ChainId chain, int code);

// No weak stone of `colour` touches the chain...
bool ChainHasNoWeakNeighbour(const GameState& state, Colour colour, ChainId chain);
// ...that has fewer than `bound` liberties.
bool HasNoWeakNeighbourChain(const GameState& state, Colour colour, Cell stone, int bound);
// ...that has fewer than three, other than `except`. False if `except` does not hold `colour`.
bool HasNoWeakNeighbourChainExcept(const GameState& state, Colour colour, ChainId chain,
                                   Cell except);

// An adjacent chain of `colour` in atari that can be taken without snap-back or ko ban; else 0.
ChainId FindCapturableNeighbour(const GameState& state, Colour colour, ChainId chain);

// A free point that captures a neighbour of either chain, and has an empty point next to it.
Cell FindNeighbourAtariLiberty(const GameState& state, ChainId first, ChainId second);

// A free liberty of `chain` where `attacker` is not in atari, and gives atari to a stone of
// `victim` that lies diagonally from the chain.
Cell FindAtariOnTwoLibertyNeighbour(const GameState& state, Colour attacker, Colour victim,
                                    ChainId chain);

// A stone on `point` would have three liberties; or two, neither of which `chain` takes by
// capturing its neighbour in atari.
bool IsExtensionSafeFromAtariCapture(const GameState& state, Colour colour, Cell point,
                                     ChainId chain);

// The stones of `colour` round `point` are of one group, and that group is not in danger.
bool AreSurroundingStonesOneUnit(const GameState& state, Colour colour, Cell point);

// The liberties of `chain` on which `attacker` would put itself in atari; one less if two of them
// touch.
int CountUnfillableLiberties(const GameState& state, Colour attacker, ChainId chain);

// What the chain through `stone` is worth in a capturing race: the liberties that it can reach by
// one extension, and the approach moves that its opponent needs.
int RateChainLibertyPotential(const GameState& state, Cell stone);

// Writes a status on every stone of the chain, which thereby loses its rating.
void SetChainCode(GameState& state, ChainId chain, int code);

}  // namespace marlowin
