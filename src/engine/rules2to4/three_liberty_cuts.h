/*
 * Rules that match a cutting point near the anchor and post a move for one side or the other; they
 * rely on the caller to have checked the anchor's three liberties.
 */
#pragma once

#include "engine/shapes/anchor.h"

// Rules for the cutting points round a three-liberty stone.

namespace marlowin::rules2to4 {

void GuardCutInsideTerritory(const Anchor& anchor);
void ConnectThirdLineCut(const Anchor& anchor);
void ConnectAlongThirdLine(const Anchor& anchor);
void HangBehindSecondLineHane(const Anchor& anchor);
void ConnectThreeShortChains(const Anchor& anchor);
// From here on, the caller first tests whether the stone is worth connecting.
void GuardCutBesideShortHane(const Anchor& anchor);
void GuardCutsRoundShortChain(const Anchor& anchor);
void GuardCutsRoundContactStone(const Anchor& anchor);
void GuardCutsBesideNettableWall(const Anchor& anchor);
void ExtendUnderCutBetweenWalls(const Anchor& anchor);

}  // namespace marlowin::rules2to4
