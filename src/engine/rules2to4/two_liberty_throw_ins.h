#pragma once

#include "engine/shapes/anchor.h"

// Throw-ins and inside ataris. These rules look at a whole two-liberty chain, once.

namespace marlowin::rules2to4 {

void ThrowInToWinRace(const Anchor& anchor);
void FightOverAdjacentLiberties(const Anchor& anchor);
void GuardAgainstThrowIn(const Anchor& anchor);

}  // namespace marlowin::rules2to4
