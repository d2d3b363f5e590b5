#pragma once

#include "engine/knowledge/knowledge_data.h"
#include "rules/game_state.h"

namespace marlowin::search {

// What a node has learnt about its candidates besides their scores.
struct Proposals {
  bool AcceptSingle = false;  // A lone candidate needs no look-ahead, and no test against a pass.
  FixedList<Cell, 5> StrategicMoves;  // The answers of the pattern files.
};

// Fills the candidate list of an analysed position from all its sources. The pattern files and the
// late shape list post with `suggestionWeight`.
Proposals ProposeMoves(GameState& state, const KnowledgeData& knowledge, int suggestionWeight);

}  // namespace marlowin::search
