#pragma once

#include "engine/search/move_choice.h"
#include "rules/final_count.h"
#include "rules/game_state.h"

namespace marlowin {

// What the game asks of the engine. Tests of the flow answer from a script.
class Engine {
 public:
  virtual ~Engine() = default;

  // Two people need only what the position judgement uses.
  virtual void PrepareForGame(bool againstComputer) = 0;

  virtual Cell ChooseFirstStone(const GameState& state) = 0;
  virtual MoveChoice Choose(GameState& state, const MoveRequest& request) = 0;

  // Leaves its verdicts in `PointStatus`.
  virtual Score Judge(GameState& state) = 0;
};

}  // namespace marlowin
