/*
 * Draws one move from a list of candidates gathered afresh at each call.
 */
#include "rules/random_move.h"

#include "rules/moves.h"
#include "rules/walks.h"

namespace marlowin {

Cell ChooseRandomMove(const GameState& state, Random& random) {
  const auto wallsIn = [&](Cell cell) {
    // A friendly chain in atari is no wall, so its last liberty can still be chosen.
    return state.Board[cell] == OffBoard ||
           (state.Board[cell] == ColourToMove(state) && state.Liberties[cell] > 1);
  };
  CellList choices;
  for (const Cell point : BoardPoints) {
    if (IsLegalPoint(state, point) && !AllOf(Neighbours(point), wallsIn)) choices.push_back(point);
  }
  return choices.empty() ? Pass : choices[random.Below(choices.size())];
}

}  // namespace marlowin
