#pragma once

#include "engine/shapes/anchor.h"

// One-point jumps and knight's moves that grow thin when a chain is down to three liberties.

namespace marlowin::rules2to4 {

void GuardKnightsMoveAgainstLadder(const Anchor& anchor);
void GuardKnightsMoveAgainstCut(const Anchor& anchor);
void BlockPushIntoJump(const Anchor& anchor);
void GuardJumpAgainstForcingAtari(const Anchor& anchor);
void GuardUnderThirdLineJump(const Anchor& anchor);
void DescendFromThinJump(const Anchor& anchor);
void ConnectAgainstPeep(const Anchor& anchor);
void GuardJumpAgainstPushThrough(const Anchor& anchor);

}  // namespace marlowin::rules2to4
