#pragma once

#include "rules/game_state.h"

// The first stages of life and death: the eyes that each group has inside its own walls.

namespace marlowin {
class KnowledgeData;
}

namespace marlowin::analysis {

// Marks in `ScratchMap` the chains of the enclosed groups that touch no eye of their own and have
// nothing to capture.
void MarkUnsupportedEnclosedChains(GameState& state);

// Looks each chain up in the eye-shape files, with the opposing stones inside it.
void CreditKnownEyeShapes(GameState& state, const KnowledgeData& knowledge);

// Has each region of territory judged once, for the newest stone that reaches it.
void CreditEyeSpaces(GameState& state, const KnowledgeData& knowledge);

// A group whose second eye hangs on a vital point lives if the opponent cannot stay there.
void CreditSafeVitalPoints(GameState& state);

}  // namespace marlowin::analysis
