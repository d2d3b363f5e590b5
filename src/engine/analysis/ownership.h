#pragma once

#include "rules/game_state.h"

namespace marlowin::analysis {

// The first opinion on whose each empty point is, formed before anything is known about groups.
// It replaces all statuses and key points, and leaves the stones at `NoStatus`.
void BuildOwnershipMap(GameState& state);

// Makes territory of each point of influence that its side has closed in all round.
void PromoteSurroundedInfluence(GameState& state);

}  // namespace marlowin::analysis
