#pragma once

#include "engine/shapes/anchor.h"

// Weaknesses that come to matter as the last outside liberties are filled.

namespace marlowin::firsthit {

Cell FindDoubleThreatOnChain(GameState& state, Colour colour, Cell point);
Cell FindCuttingLibertyMove(const Point& stone);
Cell FindReinforcingPoint(const Anchor& anchor);
Cell FindDoubleAtariGroupMove(const Anchor& anchor);
Cell PrepareToFillLiberty(const Anchor& anchor);

}  // namespace marlowin::firsthit
