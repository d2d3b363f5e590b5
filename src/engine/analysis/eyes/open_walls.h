#pragma once

#include "engine/analysis/eyes/eye_site.h"

namespace marlowin::eyes {

enum class Danger {
  None,
  Unsafe,    // It costs half an eye.
  Decisive,  // The eye is half an eye, whatever its other walls are like.
};

// How the opponent can get at a one-point eye through a neighbour that is still empty.
struct WallThreat {
  Danger danger = Danger::None;
  Cell point = NoPoint;  // Where the mover should play about it.
};

// `at` is the eye, with the empty wall at (1, 0). The decisive threats are looked for only while
// the eye `isWhole`.
WallThreat FindWallThreat(const Shape& at, bool isWhole);

}  // namespace marlowin::eyes
