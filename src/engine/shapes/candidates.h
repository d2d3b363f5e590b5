#pragma once

#include "rules/game_state.h"

// The candidate list: the moves that one node of the look-ahead has been offered.

namespace marlowin {

// A suggestion of the knowledge files or of the late shape list.
inline constexpr Reason Suggestion{0};

// Offers a move. A point offered again adds to its score. One that may not be played is refused,
// and so is an eleventh: the order in which rules post is part of how the engine plays.
void AddCandidate(GameState& state, Cell point, int score, Reason reason);

using Picks = FixedList<Cell, 5>;

// Empties the list and answers its best points, best first. The deeper the node, the fewer.
Picks CloseCandidates(GameState& state);

}  // namespace marlowin
