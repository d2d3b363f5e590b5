/*
 * Writes a mark into `ChainMap` on free points where `mover` would have little room, testing for
 * an eye before self-atari.
 */
#include "engine/reading/engine_points.h"

#include "engine/reading/liberties.h"
#include "engine/reading/neighbours.h"

namespace marlowin {
namespace {

void MarkEnginePoint(Position& position, Colour mover, Cell point) {
  // Two empty neighbours already give a new stone two liberties, so it cannot be in atari.
  if (CountEmptyNeighbours(position, point) > 1) return;
  if (IsSurroundedBy(position, mover, point) && HasNoNeighbourInAtari(position, point)) {
    position.ChainMap[point] = EyePoint;
  } else if (HasNoNeighbourOfColourInAtari(position, Other(mover), point) &&
             CountLibertiesIfPlayed(position, mover, point) == 1) {
    position.ChainMap[point] = SelfAtariPoint;
  }
}

}  // namespace

void MarkEnginePoints(GameState& state, Colour mover) {
  for (const Cell point : BoardPoints) {
    if (IsFree(state, point)) MarkEnginePoint(state, mover, point);
  }
}

}  // namespace marlowin
