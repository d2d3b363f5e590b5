#pragma once

#include "rules/game_state.h"

// A chain without eyes and the groups round it: which of them dies?

namespace marlowin::eyes {

// If the chain through `cell` can neither connect out nor win a race, the groups round it are
// joined by its death: they get one mark, which is the answer. Otherwise `NoStatus`.
int MergeEnclosingGroups(GameState& state, Cell cell);

// One eye against none: the first one-eyed chain near the eyeless one through `cell` counts the
// liberties that they share as its own. It may thereby be safe, or the race may be even.
void JudgeLibertyRace(GameState& state, Cell cell);

}  // namespace marlowin::eyes
