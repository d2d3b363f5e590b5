#pragma once

#include "engine/shapes/anchor.h"

namespace marlowin::laterules {

// The anchor's side means to connect on `candidate`, next to the anchor. Finds a point nearby that
// does the same work in better shape, such as a tiger's mouth for a solid connection; or `NoPoint`.
Cell FindBetterShapePoint(const Anchor& anchor, Cell candidate);

}  // namespace marlowin::laterules
