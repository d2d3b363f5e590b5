#include "engine/shapes/candidates.h"

#include <cassert>

#include "rules/moves.h"

namespace marlowin {
namespace {

constexpr int PickLimit(int depth) {
  if (depth == 0) return 5;
  return depth < 4 ? 3 : 2;
}

// Among equal scores the earliest wins, and all scores below 1 count as equal.
Cell BestNotPicked(const GameState& state, const Picks& picks) {
  Candidate best{.point = NoPoint, .score = -1};
  for (const auto [point, score] : state.Candidates) {
    const int merit = std::max(score, 0);
    if (merit > best.score && !picks.contains(point)) best = {point, merit};
  }
  return best.point;
}

}  // namespace

void AddCandidate(GameState& state, Cell point, int score, Reason reason) {
  assert(state.TrialCount == 0 && "a trial stone would make its point look taken");
  if (state.SearchDepth == 0 && reason != Suggestion && !state.ReasonLog.full()) {
    state.ReasonLog.push_back({point, score, reason});
  }
  if (!IsLegalPoint(state, point)) return;

  for (Candidate& candidate : state.Candidates) {
    if (candidate.point == point) {
      candidate.score += score;
      return;
    }
  }
  if (!state.Candidates.full()) state.Candidates.push_back({point, score});
}

Picks CloseCandidates(GameState& state) {
  const int count = std::min(state.Candidates.size(), PickLimit(state.SearchDepth));
  Picks picks;
  while (picks.size() < count) picks.push_back(BestNotPicked(state, picks));
  state.Candidates.clear();
  return picks;
}

}  // namespace marlowin
