#pragma once

#include "engine/laterules/served_groups.h"
#include "engine/shapes/anchor.h"

// A weak group looks for room to live on the side.

namespace marlowin::laterules {

void HaneUnderToLink(const Anchor& anchor, ServedGroups& served);
void SlideAlongSide(const Anchor& anchor, ServedGroups& served);
void WidenSideSpace(const Anchor& anchor, ServedGroups& served);
void BlockSlideUnderneath(const Anchor& anchor, ServedGroups& served);
void MakeBase(const Anchor& anchor, ServedGroups& served);
void CloseEyeOnSide(const Anchor& anchor, ServedGroups& served);
void SealEyeSpace(const Anchor& anchor, ServedGroups& served);

}  // namespace marlowin::laterules
