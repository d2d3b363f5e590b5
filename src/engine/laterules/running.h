#pragma once

#include "engine/shapes/anchor.h"

// The jumps and blocks with which a group in trouble fights on.

namespace marlowin::laterules {

void AtariStoneUnderneath(const Anchor& anchor);
void DescendWithAtari(const Anchor& anchor);
void JumpIntoOpen(const Anchor& anchor);
void JumpDownBesideStone(const Anchor& anchor);
void JumpDownUnderFriend(const Anchor& anchor);
void DescendBetweenHanes(const Anchor& anchor);
void ConnectDeadChains(const Anchor& anchor);
void ComeUpFromEdge(const Anchor& anchor);
void JumpUnderStone(const Anchor& anchor);
void BumpAlongThirdLine(const Anchor& anchor);
void HaneUnderBlock(const Anchor& anchor);
void BlockOnSecondLine(const Anchor& anchor);
void FightSideRace(const Anchor& anchor);

}  // namespace marlowin::laterules
