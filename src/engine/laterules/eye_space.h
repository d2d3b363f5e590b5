#pragma once

#include "engine/shapes/anchor.h"

// Shapes in which an eye space is smaller, or larger, than the analysis has counted.

namespace marlowin::laterules {

void AtariStoneInsideEye(const Anchor& anchor);
void SplitSevenPointEye(const Anchor& anchor);
void GuardSideEyeFromSlide(const Anchor& anchor);
void DescendToCloseEye(const Anchor& anchor);
void DivideEdgeEye(const Anchor& anchor);
void BlockHaneAtTwoPointEye(const Anchor& anchor);
void CloseOpenEyeSpace(const Anchor& anchor);
void HaneAtThreePointEye(const Anchor& anchor);
void JumpDownBetweenLegs(const Anchor& anchor);
void GuardCornerEye(const Anchor& anchor);
void CloseEyeBesidePrisoner(const Anchor& anchor);
void GuardDiagonalBetweenEyes(const Anchor& anchor);
void ConnectAboveEdgeEye(const Anchor& anchor);
void DivideOpenSpace(const Anchor& anchor);
void GainEyeByThreat(const Anchor& anchor);

}  // namespace marlowin::laterules
