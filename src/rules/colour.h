#pragma once

namespace marlowin {

// What stands on a cell. The values are chosen so that the sum of two or three cells tells which
// stones they hold.
enum Colour : int {
  Empty = 0,
  Black = 1,
  TempStone = 2,  // A filler that a test puts on a point and lifts again.
  White = 5,
  OffBoard = -50,
};

constexpr Colour Other(Colour colour) { return colour == Black ? White : Black; }

// A filler counts as a stone: it takes a liberty like one.
constexpr bool IsStone(Colour content) { return content > Empty; }

}  // namespace marlowin
