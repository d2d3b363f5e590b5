#pragma once

#include <optional>

#include "engine/search/tactics/chain_view.h"

// What the attack on a chain of three liberties and its defence have in common.

namespace marlowin::tactics {

using LibertyTrio = std::array<Liberty, 3>;

// The chain's liberties in the order in which they are found, each with its `room`.
template <class Room>
LibertyTrio MeasureLiberties(const Point& chain, Room room) {
  const auto measure = [&](Cell cell) { return Liberty{chain.At(cell), room(chain.At(cell))}; };
  const auto [first, second, third] = FindThreeLiberties(chain.State(), chain);
  return {measure(first), measure(second), measure(third)};
}

// One liberty, which the attacker might fill, and the two that the chain would have left.
struct Block {
  Liberty point;
  std::array<Liberty, 2> others;

  constexpr bool LeavesRoomBelow(int room) const {
    return others[0].room < room && others[1].room < room;
  }
};

constexpr std::array<Block, 3> Blocks(const LibertyTrio& liberties) {
  const auto& [first, second, third] = liberties;
  return {{{first, {second, third}}, {second, {first, third}}, {third, {first, second}}}};
}

// The chain is caught whichever way it extends, and the blocking stone is safe.
bool DoesBlockCatch(const Anchor& chain, const Block& block);

// The liberty joins the chain to another, and the attacker has no hold on its diagonals.
bool IsConnectingLiberty(const Point& chain, const Point& liberty);

// Three liberties in a line between two attackers, seen from the middle one.
//   X
//   .
//   @
//   .
//   X
std::optional<Shape> FindLineOfLiberties(const LibertyTrio& liberties);

// The attacker can catch the chain by playing in the middle of that line. The answer has the chain
// towards (1, 0).
std::optional<Shape> FindSqueezedSide(GameState& state, const Shape& middle);

}  // namespace marlowin::tactics
