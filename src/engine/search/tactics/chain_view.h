#pragma once

#include "engine/reading/ladder.h"
#include "engine/reading/neighbours.h"
#include "engine/shapes/anchor.h"
#include "engine/shapes/ratings.h"

// How the tactics look at a chain. Whichever side is to move, "own" is the colour of the chain that
// is fought over, and "other" is its attacker. So it is in the diagrams: @ and O defend, X attacks.

namespace marlowin::tactics {

// The four neighbours in their usual order, each as (1, 0).
constexpr std::array<Shape, 4> Sides(const Point& point) {
  return Shape(point).Copies(I, H, D, R3);
}

// The four diagonal points, each as (1, 1).
constexpr std::array<Shape, 4> Quadrants(const Point& point) {
  return Shape(point).Copies(I, V, H, R2);
}

// Each of the sides, followed by its mirror image.
constexpr std::array<Shape, 8> AllViews(const Point& point) {
  return Shape(point).Copies(I, V, H, R2, D, R1, R3, A);
}

// The stones of the anchor's chain, newest first.
constexpr auto StonesOf(const Anchor& chain) {
  return AnchorWalk(chain.State(), StonesOfChain(chain.State(), chain.Chain()));
}

// `NoPoint` when no neighbour passes.
template <class Test>
constexpr Point FirstNeighbour(const Point& point, Test test) {
  return point.At(FirstOf(point.Neighbours(), test));
}

constexpr Point FindEmptyNeighbourBesides(const Point& point, FilledPoints filled) {
  return FirstNeighbour(point, [&](const Point& neighbour) {
    return neighbour.IsEmpty() && NoneOf(filled, [&](Cell cell) { return cell == neighbour; });
  });
}

// A point passes that is a clear one-point jump or knight's move away.
template <class Test>
constexpr bool AnyWithinJump(const Point& stone, Test test) {
  return AnyOf(Sides(stone), [&](const Shape& at) {
    return at(1, 0).IsEmpty() && (test(at(2, 0)) || (at(1, -1).IsEmpty() && test(at(2, -1))) ||
                                  (at(1, 1).IsEmpty() && test(at(2, 1))));
  });
}

// What winning or losing the chain is worth: its stones, and the weak groups that depend on it.
constexpr int Stake(const Point& chain) { return chain.Size() + chain.Bonus(); }

constexpr bool HasAtariNeighbour(const Point& chain) { return chain.AtariNeighbour() != NoPoint; }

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
