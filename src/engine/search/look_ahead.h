#pragma once

#include "engine/knowledge/knowledge_data.h"
#include "engine/search/move_choice.h"
#include "rules/game_state.h"

namespace marlowin::search {

enum class Verdict {
  MovePicked,
  PassIsBetter,  // The best move found is worse than none, and is marked `RejectedMove`.
  NoCandidate,
  StopRequested,
};

struct SearchResult {
  Verdict verdict;
  Cell move = NoPoint;
};

// Looks for the best move in the analysed real position. Afterwards every table describes that
// position again, with the marks that its own tactics wrote.
SearchResult SearchRoot(GameState& state, const KnowledgeData& knowledge,
                        const MoveRequest& request);

}  // namespace marlowin::search
