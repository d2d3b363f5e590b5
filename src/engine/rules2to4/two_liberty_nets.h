#pragma once

#include "engine/shapes/anchor.h"

// Nets that begin with a threat to a two-liberty stone.

namespace marlowin::rules2to4 {

void GuardOnePointJumpAgainstNet(const Anchor& anchor);
void GuardTwoPointJumpAgainstNet(const Anchor& anchor);
void SpoilBambooJoint(const Anchor& anchor);
void DescendBeforeWallIsNetted(const Anchor& anchor);
void ExtendBesideNettableWall(const Anchor& anchor);

}  // namespace marlowin::rules2to4
