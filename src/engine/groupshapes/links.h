/*
 * Tries stone patterns around one anchor in several orientations and posts a point when one fits.
 */
#pragma once

#include "engine/shapes/anchor.h"

// Loose links between friendly stones: one side mends them, the other cuts.

namespace marlowin::groupshapes {

void GuardAgainstPeepAndCut(const Anchor& anchor);
void GuardTwoPointJump(const Anchor& anchor);
void GuardKnightsMoves(const Anchor& anchor);
void GuardLooseDiagonal(const Anchor& anchor);
// Posts nothing on the outer three lines, nor for the mover while `ScoreMargin` is 7 or less.
void MendDoubleCut(const Anchor& anchor);
void ConnectBeforeWedge(const Anchor& anchor);
void MendCutOnSecondLine(const Anchor& anchor);
void MendCutOnThirdLine(const Anchor& anchor);
void HoldLinkFromJump(const Anchor& anchor);
void HoldLinkFromDiagonal(const Anchor& anchor);
void HoldFirstLineBridge(const Anchor& anchor);
void LinkToEdgeStone(const Anchor& anchor);
// An anchor with exactly three liberties counts as cuttable without any reading.
void GuardJumpAlongWall(const Anchor& anchor);

}  // namespace marlowin::groupshapes
