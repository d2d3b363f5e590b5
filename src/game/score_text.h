#pragma once

#include <string>

#include "game/game.h"
#include "rules/final_count.h"

namespace marlowin {

// Who wins and by how much, given Black's lead before komi.
std::string ComposeResultText(int blackLead, bool noKomi);

// Replaces the messages by both totals and the result.
void ShowScore(Game& game, const Score& score);

}  // namespace marlowin
