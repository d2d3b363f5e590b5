/*
 * Searches outward from the stones of one or two chains, either for a neighbouring status that
 * spells trouble or for a two-point eye with a short-of-liberties stone in its wall. Both searches
 * stop at the first match and leave the state unchanged, so the order of the walk decides which
 * eye is reported.
 */
#include "engine/analysis/chain_surroundings.h"

#include "rules/walks.h"

namespace marlowin::analysis {
namespace {

auto StonesOfChains(const GameState& state, ChainId first, ChainId second) {
  // The ids are captured by copy because the returned walk outlives these parameters.
  return MoveWalk(state, state.MoveCount, [=](const GameState& game, Cell cell) {
    return HoldsStone(game, cell) &&
           (game.ChainMap[cell] == first || game.ChainMap[cell] == second);
  });
}

// Only the first eye point next to `stone` that has a two-liberty stone in its wall is considered.
TwoPointEye FindTwoPointEyeBesideStone(const GameState& state, Colour colour, Cell stone) {
  for (const Cell point : Neighbours(stone)) {
    if (!IsTerritory(state.PointStatus[point])) continue;
    const Cell weakSpot = FirstOf(OtherNeighbours(stone, point), [&](Cell cell) {
      return state.Board[cell] == colour && state.Liberties[cell] == 2;
    });
    // An eye point without a weak wall stone does not end the search, but one with the wrong size
    // does.
    if (weakSpot == NoPoint) continue;
    if (EyeRegionSize(state.EyeRegionCode[point]) == 2) return {point, weakSpot};
    break;
  }
  return {};
}

}  // namespace

bool ChainsTouchNegativeStatus(const GameState& state, ChainId first, ChainId second) {
  return ChainsTouchOtherNegativeStatus(state, first, second, NoStatus);
}

bool ChainsTouchOtherNegativeStatus(const GameState& state, ChainId first, ChainId second,
                                    int except) {
  // Only the status is tested, so a stone of either colour can satisfy this.
  return AnyNeighbourOf(StonesOfChains(state, first, second), [&](Cell cell) {
    return IsTroubled(state.PointStatus[cell]) && state.PointStatus[cell] != except;
  });
}

TwoPointEye FindTwoPointEyeBesideChain(const GameState& state, Colour colour, ChainId chain) {
  for (const Cell stone : StonesOfChain(state, chain)) {
    if (const TwoPointEye eye = FindTwoPointEyeBesideStone(state, colour, stone)) return eye;
  }
  return {};
}

TwoPointEye FindTwoPointEyeBesideChains(const GameState& state, Colour colour, ChainId first,
                                        ChainId second) {
  for (const Cell stone : StonesOfChains(state, first, second)) {
    const TwoPointEye eye = FindTwoPointEyeBesideStone(state, colour, stone);
    // A weak stone from either chain rejects the find, and the walk moves on to the next stone.
    if (eye && state.ChainMap[eye.stone] != first && state.ChainMap[eye.stone] != second) {
      return eye;
    }
  }
  return {};
}

}  // namespace marlowin::analysis
