#include "engine/search/look_ahead.h"

#include <algorithm>

#include "engine/analysis/analysis.h"
#include "engine/reading/engine_points.h"
#include "engine/search/proposals.h"
#include "engine/shapes/candidates.h"
#include "rules/moves.h"

// A minimax search over the best few candidates of each node. Every value is the lead of the side
// that moves in the real position, so even plies maximise and odd plies minimise.

namespace marlowin::search {
namespace {

constexpr int BeyondAnyLead = 1000;

// Deeper than this the plies go by too quickly to be worth interrupting.
constexpr int InterruptibleDepth = 5;

// One move of the look-ahead, played for as long as the guard lives.
class Ply {
 public:
  Ply(GameState& state, Cell move) : state_(state), removalDepth_(state.RemovalStack.size()) {
    ++state.SearchDepth;
    PlayMove(state, state.MoverColour(), move);
    state.EngineIsBlack = !state.EngineIsBlack;
  }
  Ply(const Ply&) = delete;
  Ply& operator=(const Ply&) = delete;
  ~Ply() {
    state_.EngineIsBlack = !state_.EngineIsBlack;
    UndoTrialMove(state_, removalDepth_);
    --state_.SearchDepth;
  }

 private:
  GameState& state_;
  int removalDepth_;
};

// The tables of the real position, which every trial move overwrites. The stones are left out, so
// that the move choice's own check still sees whether the trial moves were taken back.
class RootSnapshot {
 public:
  explicit RootSnapshot(const GameState& state)
      : position_(state), tactics_(state), judgement_(state), stakes_(state) {}

  void Restore(GameState& state) const {
    state.Liberties = position_.Liberties;
    state.ChainMap = position_.ChainMap;
    state.ChainSize = position_.ChainSize;
    state.ChainCount = position_.ChainCount;
    static_cast<ChainTactics&>(state) = tactics_;
    static_cast<Judgement&>(state) = judgement_;
    static_cast<ChainStakes&>(state) = stakes_;
  }

 private:
  Position position_;
  ChainTactics tactics_;
  Judgement judgement_;
  ChainStakes stakes_;
};

class LookAhead {
 public:
  LookAhead(GameState& state, const KnowledgeData& knowledge, const MoveRequest& request)
      : state_(state), knowledge_(knowledge), request_(request) {}

  SearchResult Run() {
    const Proposals proposals = Propose();
    const Picks picks = CloseCandidates(state_);
    if (picks.empty()) return {Verdict::NoCandidate};
    if (request_.DepthLimit == 1 || (picks.size() == 1 && proposals.AcceptSingle)) {
      return {Verdict::MovePicked, picks[0]};
    }

    const RootSnapshot snapshot(state_);
    const Candidate best = SearchBestPick(picks);
    const bool passIsBetter =
        !stopped_ && IsDoubtful(best, picks, proposals) && best.score < ProbePass(best.score);
    snapshot.Restore(state_);

    if (stopped_) return {Verdict::StopRequested};
    if (!passIsBetter) return {Verdict::MovePicked, best.point};
    state_.ChainMap[best.point] = RejectedMove;
    return {Verdict::PassIsBetter};
  }

 private:
  // Without a look-ahead to check them, suggestions count for less.
  Proposals Propose() { return ProposeMoves(state_, knowledge_, request_.DepthLimit == 1 ? 1 : 3); }

  // Among equal values the earlier pick stays.
  Candidate SearchBestPick(const Picks& picks) {
    Candidate best{.point = NoPoint, .score = -BeyondAnyLead};
    for (const Cell pick : picks) {
      const int value = SearchMove(pick, best.score);
      if (stopped_) break;
      if (value > best.score) best = {pick, value};
    }
    return best;
  }

  // A move that loses points, chosen from few and vouched for by no pattern. A side that is far
  // ahead may spend one point on safety.
  bool IsDoubtful(const Candidate& move, const Picks& picks, const Proposals& proposals) const {
    const int loss = state_.ScoreMargin - state_.KomiFor(state_.MoverColour()) - move.score;
    return state_.MoveCount > 5 && picks.size() < 4 && !proposals.AcceptSingle && loss > 0 &&
           !proposals.StrategicMoves.contains(move.point) && !(state_.ScoreMargin > 10 && loss < 2);
  }

  int ProbePass(int bound) {
    const Ply pass(state_, Pass);
    return SearchNode(bound);
  }

  // `bound` is the best value that the mover has found so far.
  int SearchMove(Cell move, int bound) {
    if (state_.SearchDepth < InterruptibleDepth && request_.stopRequested) {
      stopped_ = request_.stopRequested();
      if (stopped_) return bound;
    }
    const Ply ply(state_, move);
    if (state_.SearchDepth < request_.DepthLimit) return SearchNode(bound);

    AnalysePosition(state_, knowledge_);
    EstimateTerritory(state_);
    return EvaluatePosition(state_, state_.MoverColour());
  }

  // Stops as soon as it is clear that the side one ply up will not come here, having `bound`.
  int SearchNode(int bound) {
    MarkEnginePoints(state_, state_.MoverColour());
    AnalysePosition(state_, knowledge_);
    Propose();
    const Picks picks = CloseCandidates(state_);
    if (picks.empty()) return EvaluatePosition(state_, state_.MoverColour());

    const bool maximises = state_.SearchDepth % 2 == 0;
    int best = maximises ? -BeyondAnyLead : BeyondAnyLead;
    for (const Cell pick : picks) {
      const int value = SearchMove(pick, best);
      best = maximises ? std::max(best, value) : std::min(best, value);
      if (stopped_ || (maximises ? best >= bound : best <= bound)) break;
    }
    return best;
  }

  GameState& state_;
  const KnowledgeData& knowledge_;
  const MoveRequest& request_;
  bool stopped_ = false;
};

}  // namespace

SearchResult SearchRoot(GameState& state, const KnowledgeData& knowledge,
                        const MoveRequest& request) {
  return LookAhead(state, knowledge, request).Run();
}

}  // namespace marlowin::search
