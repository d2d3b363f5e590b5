#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "rules/game_state.h"

namespace marlowin::test {

// Plays seeded random games, and hands a copy of the state after each move to `visit`, with the
// engine on the side to move. Stops at the first failure.
void ForEachRandomPosition(int games, std::uint64_t seed,
                           const std::function<void(GameState&)>& visit);

// Stones, chains, marks, moves and prisoners are the same, and no trial stone is left.
testing::AssertionResult IsSamePosition(const GameState& before, const GameState& after);

}  // namespace marlowin::test
