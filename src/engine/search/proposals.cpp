/*
 * Gathers the candidates of one node in the shared list: chain tactics and shape rules first, then
 * the pattern answers and the late shape move, which carry the caller's weight. The order matters,
 * because whether a lone candidate is accepted depends on what the first two have posted.
 */
#include "engine/search/proposals.h"

#include "engine/firsthit/lists.h"
#include "engine/groupshapes/group_shapes.h"
#include "engine/knowledge/move_patterns.h"
#include "engine/laterules/late_rules.h"
#include "engine/rules2to4/generators.h"
#include "engine/search/tactics/chain_tactics.h"
#include "engine/shapes/candidates.h"

namespace marlowin::search {
namespace {

// The last ply of the deepest look-ahead does without the corner and side patterns.
constexpr int QuietPatternDepth = 6;

void PostShapeRules(GameState& state) {
  PostShapeRules200(state);
  PostShapeRules300(state);
  PostShapeRules400(state);
  PostShapeRules500(state);
  if (state.MoveCount > 2) PostShapeRules600(state);
}

}  // namespace

Proposals ProposeMoves(GameState& state, const KnowledgeData& knowledge, int suggestionWeight) {
  PostChainTactics(state);
  PostShapeRules(state);

  Proposals proposals;
  // Must be read before any suggestion is added: if the list is still empty here, a lone pattern
  // move is accepted.
  proposals.AcceptSingle = state.Candidates.empty();
  const auto suggest = [&](Cell point) {
    if (point == NoPoint) return;
    AddCandidate(state, point, suggestionWeight, Suggestion);
    // Five calls at most reach this line, which is just what the list can hold.
    proposals.StrategicMoves.push_back(point);
  };

  if (state.SearchDepth < QuietPatternDepth) {
    suggest(FindYonsumi1Move(state, knowledge));
    suggest(FindPattern2Move(state, knowledge));
    suggest(FindYonhen0Move(state, knowledge));
    suggest(FindMidway0Move(state, knowledge));
  }
  if (const Hit shape = FindLateShapeMove(state); shape.point != NoPoint) {
    AddCandidate(state, shape.point, suggestionWeight, Suggestion);
    proposals.AcceptSingle = true;
  }
  suggest(FindMidway2Move(state, knowledge));
  return proposals;
}

}  // namespace marlowin::search
