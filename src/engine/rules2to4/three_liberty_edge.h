/*
 * Declares edge rules that share one signature: each takes an anchor by const reference and
 * returns nothing. A caller can run them in sequence on one anchor, but cannot learn from a call
 * whether its rule applied.
 */
#pragma once

#include "engine/shapes/anchor.h"

// Rules for a three-liberty stone near the edge.

namespace marlowin::rules2to4 {

void CaptureWedgeOnThirdLine(const Anchor& anchor);
void JumpOutFromDescent(const Anchor& anchor);
void ExtendInSecondLineRace(const Anchor& anchor);
void RaceAgainstSecondLineChain(const Anchor& anchor);
void FillOutsideLibertyOfEdgeEye(const Anchor& anchor);
void WidenEdgeEyeSpace(const Anchor& anchor);
void DescendBesideTroubledCutter(const Anchor& anchor);
void DescendWhileThereIsTime(const Anchor& anchor);
void AnswerFirstLineHane(const Anchor& anchor);
void DescendFromThirdLineHead(const Anchor& anchor);
void PostEdgeExtensionPoint(const Anchor& anchor);

}  // namespace marlowin::rules2to4
