#pragma once

#include "engine/reading/shape.h"

// What a chain's rating says about the prospects of its group.

namespace marlowin {

// Hemmed in or enclosed, and without two eyes.
constexpr bool LacksEyes(const Point& stone) { return stone.Rating() != Unrated; }

// Short of eyes, but with a way out still, or one move from life.
constexpr bool HasProspects(const Point& stone) { return stone.Rating() > EnclosedRating + OneEye; }

constexpr bool IsShutInWithOneEye(const Point& stone) {
  return stone.Rating() == EnclosedRating + OneEye;
}

// Enclosed, with an eye and a half.
constexpr bool IsOneMoveFromLife(const Point& stone) {
  return stone.Rating() == EnclosedRating + EyeAndAHalf;
}

// Enclosed, with the first eye made and the second not.
constexpr bool NeedsSecondEye(const Point& stone) {
  return IsShutInWithOneEye(stone) || IsOneMoveFromLife(stone);
}

}  // namespace marlowin
