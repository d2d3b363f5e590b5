#pragma once

#include "engine/reading/shape.h"

namespace marlowin::tactics {

// A stone or two inside one healthy opposing group, with no prospects: neither side should spend a
// move there. A weak stone in the wall counts as a prospect if it has fewer liberties than `bound`.
bool IsChainShutIn(const Point& stone, int bound);

}  // namespace marlowin::tactics
