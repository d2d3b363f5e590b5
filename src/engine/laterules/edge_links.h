#pragma once

#include "engine/shapes/anchor.h"

// Links along the first three lines: one side makes them, the other cuts.

namespace marlowin::laterules {

void JumpAlongFirstLine(const Anchor& anchor);
void ConnectOverEdgeFight(const Anchor& anchor);
void WedgeIntoSecondLineJump(const Anchor& anchor);
void StopLinkUnderneath(const Anchor& anchor);
void BridgeUnderToEyedFriend(const Anchor& anchor);
void CrawlOutToFriend(const Anchor& anchor);
void HoldLongEdgeLink(const Anchor& anchor);
void HoldSideJump(const Anchor& anchor);
void KeepPrisonerFromLinking(const Anchor& anchor);

}  // namespace marlowin::laterules
