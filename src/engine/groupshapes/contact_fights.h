/*
 * Declares shape rules with one common signature: an anchor comes in by const reference and
 * nothing comes back, so a caller cannot tell whether a rule matched. PostShapeRules500 calls them
 * on stone anchors, some only after its own check of liberties or soundness.
 */
#pragma once

#include "engine/shapes/anchor.h"

// Hanes, pushes and clamps where stones of both sides touch.

namespace marlowin::groupshapes {

void ExtendWithAtari(const Anchor& anchor);
void HaneWithAtari(const Anchor& anchor);
void HaneAgainstAttachment(const Anchor& anchor);
void CoverStoneBetweenFriends(const Anchor& anchor);
void PushOutBetweenStones(const Anchor& anchor);
void PushIntoTigersMouth(const Anchor& anchor);
void HaneUnderToRescue(const Anchor& anchor);
void ClampToRescue(const Anchor& anchor);
void PushAlongShortChain(const Anchor& anchor);
void HaneAtHeadOfShortChain(const Anchor& anchor);
void TrapSecondLineStone(const Anchor& anchor);
void HaneIntoTerritory(const Anchor& anchor);
void DescendBetweenStones(const Anchor& anchor);
void ExtendOutOfClamp(const Anchor& anchor);
void PushThroughLooseRing(const Anchor& anchor);

}  // namespace marlowin::groupshapes
