#pragma once

#include "game/game.h"

namespace marlowin {

void EndGame(Game& game);

// For a pass that follows a pass. Neither of the two stays in the record.
void EndGameByPasses(Game& game);

void AddArrangePrompt(Game& game);
void RemoveDeadChainAtCursor(Game& game);

}  // namespace marlowin
