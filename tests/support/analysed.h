#pragma once

#include <vector>

#include "engine/analysis/analysis.h"
#include "engine/knowledge/knowledge_data.h"
#include "engine/reading/engine_points.h"
#include "engine/search/tactics/chain_tactics.h"
#include "rules/game_state.h"
#include "rules/walks.h"

// For tests of the rule layers; they link to marlowin_search.

namespace marlowin::test {

// Brings a position to where the chain tactics meet it, without knowledge files.
inline void AnalyseNode(GameState& state) {
  static const KnowledgeData noKnowledge;
  MarkEnginePoints(state, state.MoverColour());
  AnalysePosition(state, noKnowledge);
}

// Brings a position to where the shape rules meet it, without knowledge files, and with nothing
// posted yet.
inline void PrepareNode(GameState& state) {
  AnalyseNode(state);
  PostChainTactics(state);
  state.Candidates.clear();
  state.ReasonLog.clear();
}

// What one rule has posted, in order. The trace also lists posts that were refused, but the point
// of such a post never reaches the candidate list.
inline std::vector<Candidate> PostedBy(const GameState& state, Reason reason) {
  std::vector<Candidate> posts;
  for (const TracedCandidate& post : state.ReasonLog) {
    const auto isItsPoint = [&](const Candidate& listed) { return listed.point == post.point; };
    if (post.reason == reason && AnyOf(state.Candidates, isItsPoint)) {
      posts.push_back({post.point, post.score});
    }
  }
  return posts;
}

}  // namespace marlowin::test
