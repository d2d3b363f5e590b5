#pragma once

#include "engine/shapes/anchor.h"

// Groups that are short of eyes look for room, or for a friend.

namespace marlowin::groupshapes {

void StopCutOnSecondLine(const Anchor& anchor);
void LinkAlongEdge(const Anchor& anchor);
void TakeOpeningOnEdge(const Anchor& anchor);
void CrawlUnderToFriend(const Anchor& anchor);
void CrawlOnThirdLine(const Anchor& anchor);
void JumpTowardsFriend(const Anchor& anchor);
void SlideUnderApproach(const Anchor& anchor);
void ComeOutDiagonally(const Anchor& anchor);
void WidenBaseOnSecondLine(const Anchor& anchor);
void AtariCuttingStone(const Anchor& anchor);
void TrapStoneBetweenFriends(const Anchor& anchor);

}  // namespace marlowin::groupshapes
