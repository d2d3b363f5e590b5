#pragma once

#include "engine/reading/ladder.h"
#include "engine/reading/neighbours.h"
#include "engine/shapes/anchor.h"
#include "engine/shapes/ratings.h"

// How the tactics look at a chain. Whichever side is to move, "own" is the colour of the chain that
// is fought over, and "other" is its attacker.

namespace marlowin::tactics {

// The stones of the anchor's chain, newest first.
constexpr auto StonesOf(const Anchor& chain) {
  return AnchorWalk(chain.State(), StonesOfChain(chain.State(), chain.Chain()));
}

constexpr Point FindEmptyNeighbourBesides(const Point& point, FilledPoints filled) {
  return FindNeighbour(point, [&](const Point& neighbour) {
    return neighbour.IsEmpty() && NoneOf(filled, [&](Cell cell) { return cell == neighbour; });
  });
}

constexpr bool HasEmptyDiagonal(const Point& point) {
  return AnyOf(point.Diagonals(), [](const Point& diagonal) { return diagonal.IsEmpty(); });
}

constexpr bool HasAttackerBeside(const Point& point) {
  return !HasNoNeighbourOfColour(point.State(), point.Other(), point);
}

// By its own status, the stone's group is shut in and has fewer than `eyes`.
constexpr bool IsEnclosedWithFewerThan(int eyes, const Point& stone) {
  return stone.IsEnclosed() && EyeDigit(stone.Status()) < eyes;
}

// The attacker holds enough of the diagonals to make an eye here false.
constexpr bool IsFalseEye(const Point& eye) {
  return IsPointOnOwnDiagonals(eye.State(), eye.Other(), eye);
}

// The liberties of a stone on `point`, once it has taken what it captures.
inline int DefenderRoom(const Point& point) {
  return CountLibertiesIfPlayedWithCaptures(point.State(), point.Own(), point);
}

inline int AttackerRoom(const Point& point) {
  return CountLibertiesIfPlayedWithCaptures(point.State(), point.Other(), point);
}

inline bool IsCaughtInLadder(const Anchor& chain, Cell atari, Cell extension) {
  return ReadLadder(
      chain.State(),
      {.defender = chain.Own(), .target = chain, .atari = atari, .extension = extension});
}

// One of a chain's liberties, with the liberties that the chain has after extending there.
struct Liberty : Point {
  int room;
};

}  // namespace marlowin::tactics
