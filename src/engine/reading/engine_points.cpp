#include "engine/reading/engine_points.h"

#include "engine/reading/liberties.h"
#include "engine/reading/neighbours.h"

namespace marlowin {
namespace {

int MarkFor(const Position& position, Colour mover, Cell point) {
  if (CountEmptyNeighbours(position, point) > 1) return NoMark;
  if (IsSurroundedBy(position, mover, point) && HasNoNeighbourInAtari(position, point)) {
    return EyePoint;
  }

  const bool isSelfAtari = HasNoNeighbourOfColourInAtari(position, Other(mover), point) &&
                           CountLibertiesIfPlayed(position, mover, point) == 1;
  return isSelfAtari ? SelfAtariPoint : NoMark;
}

}  // namespace

void MarkEnginePoints(GameState& state, Colour mover) {
  for (const Cell point : BoardPoints) {
    if (IsFree(state, point)) state.ChainMap[point] = MarkFor(state, mover, point);
  }
}

}  // namespace marlowin
