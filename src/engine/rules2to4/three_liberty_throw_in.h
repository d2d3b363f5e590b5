#pragma once

#include "engine/shapes/anchor.h"

// The throw-in against a three-liberty chain.

namespace marlowin::rules2to4 {

void ThrowInAtCuttingPoint(const Anchor& anchor);

}  // namespace marlowin::rules2to4
