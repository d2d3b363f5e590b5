#pragma once

#include "rules/game_state.h"

namespace marlowin {

// Each side's points, without komi.
struct Score {
  int BlackTotal = 0;
  int WhiteTotal = 0;

  constexpr int& TotalOf(Colour colour) { return colour == Black ? BlackTotal : WhiteTotal; }
  constexpr int LeadOf(Colour colour) const {
    return colour == Black ? BlackTotal - WhiteTotal : WhiteTotal - BlackTotal;
  }
  bool operator==(const Score&) const = default;
};

// The empty regions that touch one colour only. Dead stones must be off the board by now.
Score CountSimpleTerritory(const Position& position);

// Territory and prisoners of a finished game.
Score CountFinalScore(const GameState& state);

}  // namespace marlowin
