#pragma once

#include "engine/shapes/anchor.h"

// The points between the territories, the more useful ones first.

namespace marlowin::firsthit {

Cell TakePointNearTerritory(GameState& state, const Point& point);
Cell SecureBorderPoint(const Anchor& anchor);
Cell FillUsefulNeutralPoint(GameState& state, const Point& point);
Cell FillNeutralPoint(GameState& state, const Point& point);
Cell FillAnyOpenPoint(GameState& state, const Point& point);

}  // namespace marlowin::firsthit
