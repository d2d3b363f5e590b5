/*
 * Counts territory by flooding each empty region once and asking which colours border it, then
 * adds the prisoners for the final score.
 */
#include "rules/final_count.h"

#include "rules/walks.h"

namespace marlowin {

Score CountSimpleTerritory(const Position& position) {
  const auto isEmpty = [&](Cell cell) { return IsEmpty(position, cell); };
  Score score;
  CellSet counted;
  for (const Cell start : BoardPoints) {
    if (!isEmpty(start) || counted.Contains(start)) continue;

    const CellList region = Flood(start, isEmpty);
    // Marks the whole region, so that its other points do not start a second count.
    for (const Cell point : region) counted.Insert(point);

    const auto touches = [&](Colour colour) {
      return AnyNeighbourOf(region, [&](Cell cell) { return position.Board[cell] == colour; });
    };
    const bool touchesBlack = touches(Black);
    // A region that touches both colours, or neither as on an empty board, counts for nobody.
    if (touchesBlack != touches(White)) {
      score.TotalOf(touchesBlack ? Black : White) += region.size();
    }
  }
  return score;
}

Score CountFinalScore(const GameState& state) {
  Score score = CountSimpleTerritory(state);
  score.BlackTotal += state.BlackPrisoners;
  score.WhiteTotal += state.WhitePrisoners;
  return score;
}

}  // namespace marlowin
