#pragma once

#include "engine/shapes/anchor.h"

// Rules for a two-liberty stone near the edge.

namespace marlowin::rules2to4 {

void DescendInEdgeRace(const Anchor& anchor);
void ExtendPressedStone(const Anchor& anchor);
void CoverTwoShortChains(const Anchor& anchor);

}  // namespace marlowin::rules2to4
