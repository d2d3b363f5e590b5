#pragma once

#include <bitset>

#include "engine/shapes/anchor.h"

// Ladders that work after one forcing move. They are read in the real position only.

namespace marlowin::groupshapes {

using ChainSet = std::bitset<MaxChains + 1>;

// The attacker plays `threat` and the defender `answer`. Finds the atari with which a ladder then
// catches a two-liberty chain of the group of `groupStone`, other than those `spared`.
Cell FindTwoLibertyChainToChase(GameState& state, Cell groupStone, Cell threat, Cell answer,
                                const ChainSet& spared = {});

void PeepBehindGap(const Anchor& anchor);
void StrikeAtKnightsMove(const Anchor& anchor);
void AtariToPrepareLadder(GameState& state);

}  // namespace marlowin::groupshapes
