#pragma once

#include "rules/game_state.h"
#include "rules/walks.h"

// A group is the set of stones that carry one mark in `PointStatus`; see status_codes.h.

namespace marlowin::analysis {

// The stones that carry `mark`, newest first.
constexpr auto StonesOfGroup(const GameState& state, int mark) {
  return MoveWalk(state, state.MoveCount, [mark](const GameState& game, Cell cell) {
    return game.PointStatus[cell] == mark && HoldsStone(game, cell);
  });
}

// Shut in on all sides, with nothing towards an eye.
constexpr bool IsEnclosedAndEyeless(int status) {
  return IsEnclosed(status) && EyeDigit(status) == NoEye;
}

// Shut in on all sides, with one eye at most.
constexpr bool IsEnclosedAndDying(int status) {
  return IsEnclosed(status) && EyeDigit(status) < EyeAndAHalf;
}

// The mark that all stones of `colour` next to `stones` carry; `NoStatus` when they differ.
template <class Cells>
constexpr int FindEnclosingGroup(const GameState& state, Colour colour, const Cells& stones) {
  int mark = NoStatus;
  for (const Cell stone : stones) {
    for (const Cell cell : Neighbours(stone)) {
      if (state.Board[cell] != colour) continue;
      if (mark != NoStatus && state.PointStatus[cell] != mark) return NoStatus;
      mark = state.PointStatus[cell];
    }
  }
  return mark;
}

void RelabelGroup(GameState& state, int oldMark, int newMark);

// The value may be negative. The eye digit stays between 0 and `MaxEyeDigit`.
void AddEyeValue(GameState& state, int mark, int value);

}  // namespace marlowin::analysis
