/*
 * Replays move lists and reduces positions to keys, so that equivalent ones can be found as one.
 */
#include "position_key.h"

#include "rules/moves.h"
#include "rules/orientation.h"
#include "rules/walks.h"

namespace marlowin::openings {

Moves Extended(Moves moves, Cell move) {
  moves.push_back(move);
  return moves;
}

GameState Replay(const Moves& moves) {
  GameState state;
  for (const Cell move : moves) PlayMove(state, ColourToMove(state), move);
  return state;
}

std::string KeyOf(const GameState& state) {
  std::string best;
  for (const Orientation orientation : AllOrientations) {
    std::string text(CellCount, '.');
    for (const Cell stone : StonesNewestFirst(state)) {
      text[Transform(stone, orientation)] = state.Board[stone] == ColourToMove(state) ? 'X' : 'O';
    }
    // The greatest of the texts is the same whichever way round the position was played, so mirror
    // images share a key.
    best = std::max(best, text);
  }
  return best;
}

}  // namespace marlowin::openings
