#pragma once

#include "engine/shapes/anchor.h"

// Shapes that occur only in a corner.

namespace marlowin::firsthit {

Cell BlockAtThreeThree(const Anchor& anchor);
Cell TakeEmptyCorner(GameState& state);
Cell CrawlIntoCorner(const Anchor& anchor);
Cell TakeTwoOnePoint(const Anchor& anchor);
Cell ConnectTwoTwoStone(const Anchor& anchor);
Cell TakeOtherOneTwoPoint(const Anchor& anchor);

}  // namespace marlowin::firsthit
