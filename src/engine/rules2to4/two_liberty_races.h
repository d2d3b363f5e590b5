/*
 * Each rule looks for one board pattern around the anchor in several orientations and posts at
 * most one move, or nothing without a match.
 */
#pragma once

#include "engine/shapes/anchor.h"

// Capturing races of a two-liberty chain.

namespace marlowin::rules2to4 {

void GainLibertyInBambooJoint(const Anchor& anchor);
void RaceWithOneEyeAgainstNone(const Anchor& anchor);
void HaneUnderCornerStone(const Anchor& anchor);
void RaceInsideShortWall(const Anchor& anchor);
void CutFromFirstLine(const Anchor& anchor);
void DescendBesideShortStone(const Anchor& anchor);

}  // namespace marlowin::rules2to4
