/*
 * Walks the chains once each and returns the first playable liberty of an enemy chain that has
 * two, both inside its owner's territory. Threats are not ranked, so scan order decides.
 */
#include "engine/search/ko_threat.h"

#include "engine/reading/neighbours.h"
#include "engine/reading/shape.h"

namespace marlowin::search {
namespace {

bool ChainTouchesSettledStone(const GameState& state, ChainId chain, Colour colour) {
  return AnyOf(StonesOfChain(state, chain),
               [&](Cell stone) { return HasStrongNeighbourOfColour(state, colour, stone); });
}

bool IsBareFirstLinePoint(const Position& position, Colour colour, Cell point) {
  return LineNumber(point) == 1 && HasNoNeighbourOfColour(position, colour, point);
}

// Losing the chain would hurt: it is large, or the capture would connect to the outside.
bool IsWorthThreatening(const Point& stone) {
  const int territory = TerritoryOf(stone.Own());
  // Three stones pass on size alone; one or two need a strong enemy stone touching the chain. The
  // liberty count is tested before the two liberties are read.
  return stone.IsOpponents(libs == 2) && stone.Status() > GroupIdStep &&
         stone.TwoLibA().Status() == territory && stone.TwoLibB().Status() == territory &&
         (stone.Size() > 2 ||
          ChainTouchesSettledStone(stone.State(), stone.Chain(), stone.Other()));
}

}  // namespace

Cell FindKoThreat(const GameState& state) {
  for (const Cell cell : EachChainOnce(state)) {
    const Shape stone(state, cell);
    if (!IsWorthThreatening(stone)) continue;
    for (const Point& liberty : {stone.TwoLibA(), stone.TwoLibB()}) {
      // A point that is not free still serves on the first line if no stone of the mover adjoins
      // it, since the sacrifice is then a single stone.
      const bool isThrowIn =
          liberty.IsSelfAtari() && IsBareFirstLinePoint(state, state.MoverColour(), liberty);
      if (liberty.IsFree() || isThrowIn) return liberty;
    }
  }
  return NoPoint;
}

}  // namespace marlowin::search
