#pragma once

#include "rules/game_state.h"

// Lists of shapes that are tried in order until one names a point for the side to move. They leave
// the position as they found it.

namespace marlowin {

struct Hit {
  Cell point = NoPoint;
  int stage = 0;  // The number of the stage that found it.
};

// Asked at every node, for one more candidate.
Hit FindLateShapeMove(GameState& state);

// Asked when the look-ahead has found nothing better than a pass.
Hit ChooseShapeFallbackMoveA(GameState& state);
Hit ChooseShapeFallbackMoveB(GameState& state);
Hit ChooseRuleListMove(GameState& state);

// Asked last. When it too finds nothing, the computer passes.
Hit ChooseLastResortMove(GameState& state);

}  // namespace marlowin
