/*
 * Chooses the computer's move by asking its sources in a fixed order: opening patterns, the
 * look-ahead, the quiet fallback moves and a last resort. The first one with an answer wins. The
 * root must be analysed before that, as the fallback stage reads the score margin left in the
 * shared state. Around all this the position is compared with a snapshot, and if it differs, or
 * the chosen point is illegal, a makeshift move takes over unless the search was stopped.
 */
#include "engine/search/move_choice.h"

#include <optional>
#include <utility>

#include "engine/analysis/analysis.h"
#include "engine/firsthit/lists.h"
#include "engine/knowledge/move_patterns.h"
#include "engine/reading/engine_points.h"
#include "engine/search/invasion.h"
#include "engine/search/ko_threat.h"
#include "engine/search/look_ahead.h"
#include "rules/moves.h"
#include "rules/orientation.h"

namespace marlowin {
namespace {

constexpr int CornerOpeningMoves = 8;

// Before so many moves it is too early to invade, or to pass.
constexpr int EarlyMoves = 6;

// What a move choice must leave as it found it.
class RestoreCheck {
 public:
  explicit RestoreCheck(const GameState& state)
      : board_(state.Board),
        moveCount_(state.MoveCount),
        blackPrisoners_(state.BlackPrisoners),
        whitePrisoners_(state.WhitePrisoners),
        engineIsBlack_(state.EngineIsBlack) {}

  // The last three conditions compare with zero, not with the snapshot, so a trial move that is
  // still standing fails the check even if the stones happen to match. Marks and statuses are not
  // compared, and the analysis may change them.
  bool Passes(const GameState& state) const {
    return state.Board == board_ && state.MoveCount == moveCount_ &&
           state.BlackPrisoners == blackPrisoners_ && state.WhitePrisoners == whitePrisoners_ &&
           state.EngineIsBlack == engineIsBlack_ && state.SearchDepth == 0 &&
           state.TrialCount == 0 && state.RemovalStack.empty();
  }

 private:
  CellMap<Colour> board_;
  int moveCount_;
  int blackPrisoners_;
  int whitePrisoners_;
  bool engineIsBlack_;
};

// With one stone or none there is nothing to judge, but the tables may still describe a position
// that has been taken back.
void AnalyseRoot(GameState& state, const KnowledgeData& knowledge) {
  if (state.MoveCount > 1) {
    AnalysePosition(state, knowledge);
    return;
  }
  // Each cast picks one base part of the state, so the assignment clears that part and leaves the
  // board and the move list alone.
  static_cast<ChainTactics&>(state) = {};
  static_cast<Judgement&>(state) = {};
  static_cast<ChainStakes&>(state) = {};
  state.ScoreMargin = 0;
}

Cell FindOpeningMove(const GameState& state, const KnowledgeData& knowledge, Random& random) {
  // The corner draw is tried while `MoveCount` is 0 to 7. The pattern search has no such limit and
  // also steps in when no corner is empty.
  const Cell corner =
      state.MoveCount < CornerOpeningMoves ? ChooseOpeningCornerMove(state, random) : NoPoint;
  return corner != NoPoint ? corner : FindPattern1Move(state, knowledge);
}

// The quiet moves, from the largest to the smallest.
Cell FindFallbackMove(GameState& state, const KnowledgeData& knowledge) {
  // A margin of exactly -1 does not count as behind, and then no invasion is tried.
  const bool isBehind = state.MoveCount >= EarlyMoves && state.ScoreMargin < -1;
  Cell move = NoPoint;
  // Stores the point and tests it in one step, so the chain of `||` below stops at the first hit
  // with `move` already set. The order of the chain is therefore the order of preference.
  const auto found = [&](Cell point) { return (move = point) != NoPoint; };

  const bool hasMove =
      found(FindEdgePatternMove(state, knowledge, EdgeFile::Midway1)) ||
      found(ChooseShapeFallbackMoveA(state).point) ||
      (state.MoveCount > 1 && found(FindEdgePatternMove(state, knowledge, EdgeFile::Yose1))) ||
      found(FindFloatingPatternMove(state, knowledge, FloatingFile::Midway3)) ||
      found(ChooseShapeFallbackMoveB(state).point) ||
      (isBehind && found(search::FindInvasionPoint(state))) ||
      found(FindFloatingPatternMove(state, knowledge, FloatingFile::Midway4)) ||
      found(FindEdgePatternMove(state, knowledge, EdgeFile::Yose2)) ||
      found(ChooseRuleListMove(state).point) ||
      (FindKoPoint(state) != NoPoint && found(search::FindKoThreat(state)));
  return hasMove ? move : NoPoint;
}

// Nothing when it has no idea, and it is too early to pass.
std::optional<MoveChoice> ChooseComputerMove(GameState& state, const KnowledgeData& knowledge,
                                             Random& random, const MoveRequest& request) {
  AnalyseRoot(state, knowledge);
  if (const Cell move = FindOpeningMove(state, knowledge, random); move != NoPoint) {
    return MoveChoice{.ChosenMove = move};
  }

  const search::SearchResult result = search::SearchRoot(state, knowledge, request);
  if (result.verdict == search::Verdict::StopRequested) return MoveChoice{.stopped = true};
  // Both `PassIsBetter` and `NoCandidate` go on to the quiet moves, so a rejected search move does
  // not yet mean a pass.
  if (result.verdict == search::Verdict::MovePicked) return MoveChoice{.ChosenMove = result.move};

  if (const Cell move = FindFallbackMove(state, knowledge); move != NoPoint) {
    return MoveChoice{.ChosenMove = move};
  }
  // With five moves or fewer on record the caller gets nothing and plays a makeshift, which is not
  // reported as broken for that reason alone.
  if (state.MoveCount < EarlyMoves) return std::nullopt;
  return MoveChoice{.ChosenMove = ChooseLastResortMove(state).point};
}

// The mirrored point is skipped after a pass, or when it is not free. The random draw needs at
// least one free point, hence the pass for an empty list.
Cell ChooseMirrorOrRandomPoint(const GameState& state, Random& random) {
  if (state.LastMove() != Pass) {
    const Cell mirror = Transform(state.LastMove(), R2);
    if (IsFree(state, mirror)) return mirror;
  }
  CellList points;
  for (const Cell point : BoardPoints) {
    if (IsFree(state, point)) points.push_back(point);
  }
  return points.empty() ? Pass : points[random.Below(points.size())];
}

}  // namespace

MoveChoice ChooseMove(GameState& state, const KnowledgeData& knowledge, Random& random,
                      const MoveRequest& request) {
  // For the length of the call the engine takes the mover's side, so a hint for the other player
  // is worked out from that player's view. The old value returns at the end. The swap has to come
  // before the snapshot, or the check would always see a difference when the sides differ.
  const bool engineWasBlack = std::exchange(state.EngineIsBlack, request.mover == Black);
  state.ReasonLog.clear();
  MarkEnginePoints(state, request.mover);

  const RestoreCheck check(state);
  std::optional<MoveChoice> choice = ChooseComputerMove(state, knowledge, random, request);
  const bool isIllegal =
      choice && choice->ChosenMove != Pass && !IsLegalPoint(state, choice->ChosenMove);
  const bool broken = isIllegal || !check.Passes(state);
  // A stopped search keeps its answer even if the check failed, so that the caller still learns of
  // the stop.
  if (!choice || (broken && !choice->stopped)) {
    choice = MoveChoice{.ChosenMove = ChooseMirrorOrRandomPoint(state, random)};
  }
  // Set only now, because the makeshift is a fresh `MoveChoice` whose flag is false.
  choice->broken = broken;

  state.EngineIsBlack = engineWasBlack;
  return *choice;
}

}  // namespace marlowin
