#pragma once

#include <functional>

#include "rules/game_state.h"
#include "rules/random.h"

namespace marlowin {

class KnowledgeData;

// The three opponents look this many plies ahead; at 1 the best-scored candidate is played at once.
inline constexpr int BeginnerDepth = 1;
inline constexpr int MiddleDepth = 4;
inline constexpr int StrongDepth = 7;

struct MoveRequest {
  Colour mover;
  int DepthLimit;

  // Called now and then during the look-ahead, while trial moves stand on the board, so that the
  // window can stay alive. Answering true stops the search. May be empty.
  std::function<bool()> stopRequested = {};
};

struct MoveChoice {
  Cell ChosenMove = Pass;  // A legal point, or a pass.
  bool stopped = false;    // The search was stopped, and nothing was chosen.
  bool broken = false;     // The engine slipped, and the move is a makeshift.
};

// The computer's move, or a hint. It is not played: stones, moves and prisoners stay as they were.
MoveChoice ChooseMove(GameState& state, const KnowledgeData& knowledge, Random& random,
                      const MoveRequest& request);

// The computer's first stone as Black: a random point in an empty corner; else `NoPoint`.
Cell ChooseOpeningCornerMove(const Position& position, Random& random);

}  // namespace marlowin
