#pragma once

#include <array>

#include "engine/firsthit/stage.h"

// The words in which the stages are written.
//
// Many stages take an anchor of either colour: the same point, or one near it, then serves the
// "owner" of the anchor as a defence and its opponent as an attack. In the diagrams, t is a point
// of territory, and letters are points that the comment speaks of.

namespace marlowin::firsthit {

// The point `move` of the first copy that fits.
template <class Fits>
constexpr Cell FirstFit(const Shape& anchor, CopyList copies, Offset move, Fits fits) {
  const auto at = anchor.FirstMatch(copies, fits);
  return at ? (*at)(move) : NoPoint;
}

// The same where the owner of the anchor plays one point, and its opponent another.
struct Moves {
  Offset owner;
  Offset opponent;
};

template <class Fits>
constexpr Cell FirstFitBySide(const Shape& anchor, CopyList copies, Moves moves, Fits fits) {
  return FirstFit(anchor, copies, anchor.IsMovers() ? moves.owner : moves.opponent, fits);
}

// The shape as written, and mirrored about the line through the origin and (1, 0).
constexpr std::array<Shape, 2> BothSides(const Shape& at) { return {at, at.FlipY()}; }

// The one-point jump from the origin to (2, 0), seen from each of its stones.
constexpr std::array<Shape, 2> BothEnds(const Shape& at) { return {at, at.From(2, 0).FlipX()}; }

constexpr bool IsSoundMovers(const Point& stone) { return stone.IsMovers() && stone.IsSound(); }
constexpr bool IsSoundOpponents(const Point& stone) {
  return stone.IsOpponents() && stone.IsSound();
}

// A sound stone of the other side that is not short of liberties.
constexpr bool IsStrongOther(const Point& stone) {
  return stone.IsOther(libs > 2) && stone.IsSound();
}

// Free to play, and nobody's territory.
constexpr bool IsOpen(const Point& point) { return point.IsFree() && !point.IsTerritory(); }
// Free to play, and not even under one side's influence.
constexpr bool IsNeutral(const Point& point) {
  return point.IsFree() && point.Status() < WhiteSide;
}
// An empty point of either side's territory.
constexpr bool IsInside(const Point& point) { return point.IsEmpty() && point.IsTerritory(); }

// The chain tactics have dealt with a chain in atari next to it.
constexpr bool TouchesHandledAtari(const Point& stone) {
  return AnyOf(stone.Neighbours(), [](const Point& next) { return next.Status() == AtariHandled; });
}

// On that line from any of the four edges. It spares most anchors the trial of the copies.
constexpr bool StandsOn(Cell cell, int line) {
  return EdgeDistX(cell) == EdgeDistance(line) || EdgeDistY(cell) == EdgeDistance(line);
}

constexpr bool IsTwoTwoPoint(Cell cell) { return EdgeDistX(cell) == 2 && EdgeDistY(cell) == 2; }

// The first point next to the chain through `stone` that passes, newest stone first.
template <class Test>
constexpr Point FindNextToChain(const Point& stone, Test test) {
  return stone.At(FirstAnswer(StonesOfChain(stone.State(), stone.Chain()), [&](Cell member) {
    return FirstOf(stone.At(member).Neighbours(), test);
  }));
}

// `FirstFit` around each stone of the anchor's chain, newest first.
template <class Fits>
constexpr Cell FirstFitOnChain(const Shape& anchor, CopyList copies, Offset move, Fits fits) {
  return FirstAnswer(StonesOfChain(anchor.State(), anchor.Chain()),
                     [&](Cell stone) { return FirstFit(anchor.From(stone), copies, move, fits); });
}

}  // namespace marlowin::firsthit
