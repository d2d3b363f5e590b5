/*
 * Each rule ties its pattern to one fixed line, from the first to the fourth, and posts a move
 * where the nearby stones and liberties fit.
 */
#pragma once

#include "engine/shapes/anchor.h"

// Rules for a two-liberty stone near the edge.

namespace marlowin::rules2to4 {

void DescendInEdgeRace(const Anchor& anchor);
void ExtendPressedStone(const Anchor& anchor);
void CaptureEdgeChainInTime(const Anchor& anchor);
void DescendFromTigersMouth(const Anchor& anchor);
void BackUpSecondLineBlock(const Anchor& anchor);
void ConnectDownToThirdLine(const Anchor& anchor);
void GuardSecondLineHane(const Anchor& anchor);
void ConnectUnderWedge(const Anchor& anchor);
void AtariLostChainFromBelow(const Anchor& anchor);
// Where several orientations fit, only the last match is posted.
void BridgeAlongEdge(const Anchor& anchor);
void LinkFirstLineStone(const Anchor& anchor);

}  // namespace marlowin::rules2to4
