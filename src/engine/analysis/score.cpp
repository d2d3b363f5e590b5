/*
 * Adds up prisoners, territory and dead stones for both sides, and gives the search the lead with
 * a sign that depends on its depth.
 */
#include "engine/analysis/analysis.h"

namespace marlowin {

Score CountScore(const GameState& state) {
  Score score{.BlackTotal = state.BlackPrisoners, .WhiteTotal = state.WhitePrisoners};
  ChainTable counted;
  for (const Cell point : BoardPoints) {
    const int status = state.PointStatus[point];
    const ChainId chain = state.ChainMap[point];
    if (IsEmpty(state, point)) {
      if (status == BlackTerritory) ++score.BlackTotal;
      if (status == WhiteTerritory) ++score.WhiteTotal;
    } else if (IsDead(status) && counted[chain] == 0) {
      counted[chain] = 1;
      // Each dead stone counts as a prisoner and as the point beneath it: a dead black chain of 3
      // gives White 6.
      score.TotalOf(Other(state.Board[point])) += 2 * state.ChainSize[chain];
    }
  }
  return score;
}

int EvaluatePosition(const GameState& state, Colour colour) {
  const int lead = CountScore(state).LeadOf(colour);
  // A lead of 5 stays 5 at depth 2 and becomes -5 at depth 3.
  return state.SearchDepth % 2 == 0 ? lead : -lead;
}

}  // namespace marlowin
