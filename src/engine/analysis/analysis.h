#pragma once

#include "rules/final_count.h"
#include "rules/game_state.h"

// The judgement of a position. The steps are called in the order in which they stand here.

namespace marlowin {

class KnowledgeData;

// Finds the groups, their eyes and their key points, and whose each empty point is.
void AnalysePosition(GameState& state, const KnowledgeData& knowledge);

// Decides which groups are dead, and completes the territories.
void EstimateTerritory(GameState& state);

// Territory, two points for each dead stone, and the prisoners.
Score CountScore(const GameState& state);

// The lead of `colour`, negated at an odd depth of the look-ahead.
int EvaluatePosition(const GameState& state, Colour colour);

// All the steps, for a player who asks how the game stands.
Score JudgePosition(GameState& state, const KnowledgeData& knowledge);

}  // namespace marlowin
