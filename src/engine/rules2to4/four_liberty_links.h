#pragma once

#include "engine/shapes/anchor.h"

// The links of a four-liberty chain to its neighbours.

namespace marlowin::rules2to4 {

void JumpAlongThirdLine(const Anchor& anchor);
void GuardAgainstAtariAndNet(const Anchor& anchor);
void HoldLinkFromWall(const Anchor& anchor);
void HoldDoubleKnightsMove(const Anchor& anchor);
void ConnectJumpWithTwoCuts(const Anchor& anchor);

}  // namespace marlowin::rules2to4
