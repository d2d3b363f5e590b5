#pragma once

#include "engine/knowledge/knowledge_data.h"
#include "position_key.h"

namespace marlowin::openings {

struct RatedMove {
  Cell move;
  int games = 0;
  int wins = 0;
  double merit = 0;  // Summed over the games.
};

// The plausible moves after `opening`, best first, as the weakest level's games from there judge
// them. The better a move does, the more games it gets.
std::vector<RatedMove> RateMoves(const Moves& opening, const KnowledgeData& knowledge);

}  // namespace marlowin::openings
