#pragma once

#include "rules/game_state.h"

namespace marlowin {

// One rung of a ladder.
struct Ladder {
  Colour defender;
  Cell target;     // A stone of the chain that is chased.
  Cell atari;      // The attacker plays here...
  Cell extension;  // ...and the defender runs here.
};

// Whether the chase that starts so catches the chain.
bool ReadLadder(GameState& state, const Ladder& ladder);

// The liberties of a chased chain, each with the liberties that the attacker would have on it.
struct LadderStart {
  Colour defender;
  Cell target;
  Cell first;
  Cell second;
  int attackerOnFirst;
  int attackerOnSecond;

  constexpr bool HasSafeAtari() const { return attackerOnFirst > 1 || attackerOnSecond > 1; }
};

// Counts by the reading tables.
LadderStart WeighAtaris(const GameState& state, Colour defender, Cell target, Cell first,
                        Cell second);

// Either there is a safe atari, or the attacker can afford to throw a stone in.
bool CanStartLadder(const GameState& state, const LadderStart& start);

// Tries the atari on `second`, then that on `first`, leaving out one that would be suicide.
bool ReadEitherLadder(GameState& state, const LadderStart& start);

}  // namespace marlowin
