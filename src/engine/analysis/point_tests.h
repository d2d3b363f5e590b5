#pragma once

#include "engine/reading/shape.h"
#include "rules/game_state.h"

// Small questions about one point or one stone, which several stages of the analysis ask.

namespace marlowin::analysis {

// What a rule answers that proposes one move.
constexpr Cell MoveIf(bool fits, Cell move) { return fits ? move : NoPoint; }

// While the eyes are judged, `ScratchMap` marks the enclosed chains that have neither an eye nor
// a capture in sight. Their stones are no threat to an eye.
constexpr bool IsUnsupported(const Point& point) { return point.State().ScratchMap[point] != 0; }
constexpr bool IsUnsupportedOther(const Point& point) {
  return point.IsOther() && IsUnsupported(point);
}
constexpr bool IsLiveOther(const Point& point) { return point.IsOther() && !IsUnsupported(point); }

// The eye-shape files have given their verdict on the stone's chain.
constexpr bool IsInKnownShape(const Point& stone) {
  return stone.State().PatternSettled[stone.Chain()] != 0;
}

// A stone of `colour` on `point` would ruin an opposing chain next to it.
bool IsEyeSpoilingPoint(GameState& state, Colour colour, Cell point);

// Stones of `colour` close the point all round, and exactly one of them is in atari.
bool IsLoneAtariNeighbour(const Position& position, Colour colour, Cell point);

// Exactly one diagonal holds a stone of `colour` that is not unsupported.
bool HasOneFreeDiagonal(const GameState& state, Colour colour, Cell point);

// On the first empty point next to `point`, a stone of `colour` would be alone and in atari. False
// when a chain in atari touches either point.
bool IsSelfAtariBesidePoint(const Position& position, Colour colour, Cell point);

// More than six empty points can be reached from `stone` without crossing the opponent's influence.
// False for a stone with a friend on an open diagonal.
bool HasRoomToLive(const GameState& state, Cell stone);

// The empty point that would make a square of three stones of `colour`, else `NoPoint`. The corner
// of the three is `stone` or a stone next to it...
Cell FindSquareGapNear(const Position& position, Colour colour, Cell stone);
// ...or a stone up to two steps along the chain.
Cell FindSquareCompletionPoint(const Position& position, Colour colour, Cell stone);

}  // namespace marlowin::analysis
