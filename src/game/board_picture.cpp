#include "game/board_picture.h"

#include "game/game.h"
#include "rules/walks.h"

namespace marlowin {
namespace {

// A point that was played twice shows the later number. The newest stone shows its marker instead,
// for as long as it has one.
void AddMoveNumbers(const GameState& state, bool lastIsMarked, BoardPicture& picture) {
  for (int move = 1; move <= state.MoveCount; ++move) {
    const Cell point = state.MoveList[move];
    const bool showsMarker = lastIsMarked && move == state.MoveCount;
    if (IsStone(state.Board[point])) picture[point].moveNumber = showsMarker ? 0 : move;
  }
}

Verdict VerdictOnStone(int status) {
  if (IsDead(status)) return Verdict::Dead;
  if (IsEnclosed(status) && EyeDigit(status) < EyeAndAHalf) return Verdict::Unsettled;
  return Verdict::None;
}

Verdict VerdictOnEmptyPoint(int status) {
  switch (status) {
    case BlackTerritory:
      return Verdict::BlackPoint;
    case WhiteTerritory:
      return Verdict::WhitePoint;
    case BlackSide:
      return Verdict::BlackInfluence;
    case WhiteSide:
      return Verdict::WhiteInfluence;
    default:
      return Verdict::None;
  }
}

// A chain lives or dies as one, so the verdict on one of its stones is shown on all of them.
void AddVerdicts(const GameState& state, BoardPicture& picture) {
  for (const Cell stone : StonesNewestFirst(state)) {
    const Verdict verdict = VerdictOnStone(state.PointStatus[stone]);
    if (verdict == Verdict::None || picture[stone].verdict != Verdict::None) continue;
    for (const Cell member : ConnectedStones(state, stone)) picture[member].verdict = verdict;
  }
  for (const Cell point : BoardPoints) {
    if (IsEmpty(state, point)) {
      picture[point].verdict = VerdictOnEmptyPoint(state.PointStatus[point]);
    }
  }
}

}  // namespace

BoardPicture ComposeBoardPicture(const Game& game) {
  const GameState& state = game.state;
  BoardPicture picture{};
  for (const Cell point : BoardPoints) picture[point].stone = state.Board[point];

  // The newest stone is marked only while the game goes on: the closing passes took the mark off.
  const bool marksLastMove = game.phase == Phase::Playing || game.phase == Phase::Thinking;
  if (game.ShowMoveNumbers) AddMoveNumbers(state, marksLastMove, picture);
  if (ShowsJudgement(game.phase)) AddVerdicts(state, picture);
  if (marksLastMove) picture[state.LastMove()].isLastMove = IsStone(state.Board[state.LastMove()]);
  if (TakesPoints(game.phase) || game.phase == Phase::Thinking) {
    picture[game.cursor].hasCursor = game.cursorShown;
  }
  return picture;
}

}  // namespace marlowin
