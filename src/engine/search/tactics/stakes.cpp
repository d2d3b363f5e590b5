#include "engine/search/tactics/stakes.h"

#include "engine/reading/chain_relations.h"
#include "engine/search/tactics/chain_view.h"

namespace marlowin::tactics {
namespace {

// An opposing chain beside a weak group keeps it weak, so the group is at stake with it.
void AddChainValueToNearbyEnemyChains(const Anchor& weak) {
  GameState& state = weak.State();
  for (const Anchor enemy : ChainAnchors(state)) {
    if (enemy.Holds(weak.Other()) && IsChainNearChain(state, weak.Chain(), enemy)) {
      state.ChainBonus[enemy.Chain()] += weak.GroupSize();
    }
  }
}

bool CutsTwoGroups(const Point& stone) {
  return AnyOf(Quadrants(stone), [](const Shape& at) {
    return at.AreOther({{1, 0}, {0, 1}}) && at(1, 0).Status() != at(0, 1).Status();
  });
}

// Only a small, enclosed group is not, and only when it cuts nothing and all the opposing stones
// near it are enclosed and eyeless themselves.
bool IsChainWorthFighting(const Point& stone) {
  if (stone.GroupSize() > 2 || stone.GroupEyeDigit() > OneEye || stone.Status() < Enclosed) {
    return true;
  }
  const auto isViableEnemy = [](const Point& point) {
    return point.IsOther() && (point.Status() < Enclosed || point.GroupEyeDigit() != NoEye);
  };
  return CutsTwoGroups(stone) || AnyOf(stone.Neighbours(), isViableEnemy) ||
         AnyOf(stone.Diagonals(), isViableEnemy) || AnyWithinJump(stone, isViableEnemy);
}

}  // namespace

void WeighChains(GameState& state) {
  state.ChainRating.Clear();
  state.ChainHandled.Clear();
  state.ChainBonus.Clear();

  for (const Anchor chain : ChainAnchors(state)) {
    if (!chain.IsHemmedIn() || chain.GroupEyeDigit() >= TwoEyes) continue;
    AddChainValueToNearbyEnemyChains(chain);
    state.ChainRating[chain.Chain()] =
        (chain.IsEnclosed() ? EnclosedRating : HemmedInRating) + chain.GroupEyeDigit();
  }
  for (const Anchor stone : StoneAnchors(state)) {
    if (!stone.IsHandled() && IsChainWorthFighting(stone)) state.ChainHandled[stone.Chain()] = 1;
  }
}

}  // namespace marlowin::tactics
