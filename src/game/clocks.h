#pragma once

#include <array>
#include <chrono>
#include <string>

#include "rules/game_state.h"

namespace marlowin {

// The time that each side has used.
struct Clocks {
  using Time = std::chrono::seconds;

  bool running = false;
  Time black{};
  Time white{};

  // Against the computer: the mover's time right after each move, so that Back can return to it.
  std::array<Time, 1 + MaxMoves> ClockAtMove{};

  constexpr Time& Of(Colour colour) { return colour == Black ? black : white; }
};

// Hours, minutes and seconds: "1: 2: 5".
std::string FormatClock(std::chrono::milliseconds time);

}  // namespace marlowin
