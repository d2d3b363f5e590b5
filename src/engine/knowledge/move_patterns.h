#pragma once

#include "engine/knowledge/knowledge_data.h"
#include "rules/game_state.h"

// The finders of the move-pattern files. A pattern is a few stones and the moves that are expected
// to follow; its answer is the mover's first move in it that has not been played yet. Each finder
// gives the answer of the first record that matches, or `NoPoint`.

namespace marlowin {

// Opening lines, played without a look-ahead.
Cell FindPattern1Move(const GameState& state, const KnowledgeData& knowledge);

// Candidates for the look-ahead: corner sequences, side shapes and contact fights.
Cell FindPattern2Move(const GameState& state, const KnowledgeData& knowledge);
Cell FindYonsumi1Move(const GameState& state, const KnowledgeData& knowledge);
Cell FindYonhen0Move(const GameState& state, const KnowledgeData& knowledge);
Cell FindMidway0Move(const GameState& state, const KnowledgeData& knowledge);
Cell FindMidway2Move(GameState& state, const KnowledgeData& knowledge);

// Fallbacks for when the look-ahead finds nothing.
enum class FloatingFile { Midway3, Midway4 };
enum class EdgeFile { Midway1, Yose1, Yose2 };

Cell FindFloatingPatternMove(GameState& state, const KnowledgeData& knowledge, FloatingFile file);
Cell FindEdgePatternMove(GameState& state, const KnowledgeData& knowledge, EdgeFile file);

}  // namespace marlowin
