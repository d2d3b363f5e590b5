#pragma once

#include "engine/shapes/anchor.h"

// Ataris on a two-liberty chain, and those with which it strikes back.

namespace marlowin::rules2to4 {

void AtariLargeChainFromOutside(const Anchor& anchor);
void AtariToKeepStonesApart(const Anchor& anchor);
void AtariHeadOfBentChain(const Anchor& anchor);
void CounterAttackNeighbour(const Anchor& anchor);

}  // namespace marlowin::rules2to4
