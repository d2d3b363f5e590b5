#pragma once

#include <optional>

#include "engine/search/tactics/chain_view.h"

// Attacks on a two-liberty chain that begin by giving a stone away: `throwIn` is a liberty on which
// the attacker would be in atari, and `spare` the chain's other liberty.

namespace marlowin::tactics {

// Taking the stone leaves the defender short of liberties, and with nowhere to run.
bool TestNetShape(GameState& state, const Point& throwIn);

// Where the defender takes the stone, which is `NoPoint` if that has no empty neighbour. No answer
// when the sacrifice is plainly too dear or of no use.
std::optional<Cell> FindSacrificeReply(const Anchor& chain, const Liberty& throwIn,
                                       const Liberty& spare);

// The chain is caught whether it takes the stone at `reply` or runs.
bool DoesSacrificeCatch(const Anchor& chain, const Liberty& throwIn, const Liberty& spare,
                        Cell reply);

}  // namespace marlowin::tactics
