#pragma once

#include "rules/game_state.h"

// The rules of play: captures, ko and suicide, and taking a move back.

namespace marlowin {

// Black moves first and the sides alternate, passes included.
constexpr bool IsBlackToMove(const MoveRecord& record) { return record.MoveCount % 2 == 0; }
constexpr Colour ColourToMove(const MoveRecord& record) {
  return IsBlackToMove(record) ? Black : White;
}

// Whether the side to move may put a stone on `point`, which may be any number.
constexpr bool IsLegalPoint(const Position& position, Cell point) {
  return IsOnBoard(point) && IsEmpty(position, point) && !ForbidsPlay(position.ChainMap[point]);
}

// Records a legal stone or a `Pass` and brings the position up to date. Captured stones go into
// `CaptureLog`, or onto `RemovalStack` during the look-ahead.
void PlayMove(GameState& state, Colour colour, Cell move);

// Undoes the last real move, which must exist. Captured stones return, and so does a ko ban.
void UndoLastMove(GameState& state);

// Undoes the look-ahead's last move and the captures above `removalDepth`. Chain numbers and
// liberty counts stay out of date until the next move.
void UndoTrialMove(GameState& state, int removalDepth);

// Captures what the last move has taken, numbers the chains, counts their liberties and marks the
// points that are forbidden to `next`, the side now to move.
void UpdateBoardAfterMove(GameState& state, Colour next);

// The point that the last move has just made a ko; else `NoPoint`.
Cell FindKoPoint(const GameState& state);

// Judges by the board alone, so it also serves for trial stones.
bool ChainHasNoLiberty(const Position& position, Cell stone);

// Writes a chain's number and liberty count on its stones, on which `chainMap` must be 0, and
// answers its size.
int NumberChain(const Position& position, Cell first, ChainId chain, CellMap<int>& chainMap,
                CellMap<int>& liberties);

}  // namespace marlowin
