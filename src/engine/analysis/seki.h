#pragma once

#include "rules/game_state.h"

// Groups that live without two eyes, because neither side can fill the liberties between them.

namespace marlowin::analysis {

// Two enclosed chains with two liberties each: both without an eye and sharing both liberties, or
// one with an eye and sharing the other.
void ReviseTwoLibertyChains(GameState& state);

// A group inside one opposing group, where all chains have two liberties and there is a small eye.
void DetectSeki(GameState& state);

// An eyeless chain inside one eyeless group, in a shape that would kill whoever captured it.
void JudgeEnclosedChainShapes(GameState& state);

// Two stones of `colour` on a corner's 1-2 points, inside a group too short of liberties to take
// them.
void CorrectCornerStatus(GameState& state, Colour colour);

}  // namespace marlowin::analysis
