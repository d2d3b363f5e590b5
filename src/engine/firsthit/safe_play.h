#pragma once

#include "engine/shapes/anchor.h"

// Solid answers for the side that is ahead.

namespace marlowin::firsthit {

Cell PlaySafeWhenAhead(GameState& state);

}  // namespace marlowin::firsthit
