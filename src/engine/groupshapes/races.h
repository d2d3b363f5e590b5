#pragma once

#include "engine/shapes/anchor.h"

// Capturing races between groups that cannot make two eyes.

namespace marlowin::groupshapes {

// Where the mover's chain `own` best takes a liberty of `rival`, or prepares to; else `NoPoint`.
Cell FindMoveNextToChain(GameState& state, ChainId rival, ChainId own);

void StartEvenRace(const Anchor& chain);
void GainLibertiesForRace(const Anchor& anchor);
void AttackEnclosedNeighbour(const Anchor& chain);
void FillLibertyOfRival(const Anchor& chain);

}  // namespace marlowin::groupshapes
