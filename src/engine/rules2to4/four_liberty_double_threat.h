#pragma once

#include "engine/shapes/anchor.h"

// The capture of a four-liberty chain by two forcing moves.

namespace marlowin::rules2to4 {

void GuardAgainstDoubleThreat(const Anchor& anchor);

}  // namespace marlowin::rules2to4
