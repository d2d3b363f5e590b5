#pragma once

#include "engine/shapes/anchor.h"

// Hanes, nets and blocks that bring a three-liberty chain within reach of capture.

namespace marlowin::rules2to4 {

void ExtendAlongContact(const Anchor& anchor);
void GuardAgainstNet(const Anchor& anchor);
void HaneOnLowStone(const Anchor& anchor);
void FinishLostStoneInEyeSpace(const Anchor& anchor);

}  // namespace marlowin::rules2to4
