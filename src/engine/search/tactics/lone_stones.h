#pragma once

#include "engine/reading/shape.h"

namespace marlowin::tactics {

// A lone stone in atari that cuts nothing and would only run into trouble.
bool IsExpendableStone(const Point& stone);

}  // namespace marlowin::tactics
