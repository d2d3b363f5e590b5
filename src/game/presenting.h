#pragma once

#include <chrono>
#include <string_view>

#include "game/game.h"

// The steps by which the commands bring the view up to date.

namespace marlowin {

using namespace std::chrono_literals;

// These two read the record, so they are not for use during the look-ahead.
void RefreshBoard(Game& game);
void Refresh(Game& game);  // The board, and all that stands round it.

void RefreshClocks(Game& game);

void SetMessages(Game& game, std::string_view text);
void AddMessageLine(Game& game, std::string_view line);
void ClearMessages(Game& game);

void Click(Game& game);
void WaitAndClick(Game& game, std::chrono::milliseconds pause);

}  // namespace marlowin
