#pragma once

#include "engine/laterules/served_groups.h"
#include "engine/shapes/anchor.h"

// A weak group breaks out of the ring, or joins another inside it.

namespace marlowin::laterules {

void JumpThroughGap(const Anchor& anchor);
void LinkUnderThirdLineStone(const Anchor& anchor);
void WedgeWithAtari(const Anchor& anchor);
void JoinOneEyedGroups(const Anchor& anchor, ServedGroups& served);
void JoinDeadGroups(const Anchor& anchor, const ServedGroups&);
void TakeSharedOpening(const Anchor& anchor, ServedGroups& served);
void TakeOwnOpening(const Anchor& anchor, ServedGroups& served);
void ExtendShortChain(const Anchor& anchor);

}  // namespace marlowin::laterules
