#include "engine/firsthit/repairs.h"

#include "engine/firsthit/first_fit.h"
#include "engine/firsthit/point_kinds.h"
#include "engine/reading/capture.h"
#include "engine/reading/sequences.h"
#include "engine/reading/trial.h"

namespace marlowin::firsthit {
namespace {

// The two-liberty chain through `stone` needs a move now if, after it has extended on one liberty
// and lost the other, a stone on `pointAfter(extension)` would be caught.
template <class PointAfter>
Cell FindRepair(GameState& state, const Point& stone, PointAfter pointAfter) {
  const Point first = stone.TwoLibA();
  const Point second = stone.TwoLibB();
  const auto fallsShort = [&](const Point& extension, const Point& filled) {
    return filled.LibertiesIfOther() > 1 && extension.LibertiesIfOwn() == 4 &&
           IsCapturedAfterExchange(state, stone.Own(), extension, filled, pointAfter(extension));
  };
  if (!fallsShort(second, first) && !fallsShort(first, second)) return NoPoint;
  return FirstOf(std::array{first, second}, [](const Point& liberty) {
    return liberty.IsFree() && liberty.LibertiesIfOwn() > 2;
  });
}

bool IsOutsideLiberty(const Point& point) { return point.IsEmpty() && !point.IsTerritory(); }

// An outside liberty of the chain that the anchor's would join at `link`.
Cell FindOpenPointBesideNeighbourChain(const Anchor& anchor, const Point& link) {
  const Point partner = FindNeighbour(
      link, [&](const Point& next) { return next.IsOwn() && !next.SharesChainWith(anchor); });
  return FindNextToChain(partner, IsOutsideLiberty);
}

// It is the cutter that has to breathe. An opposing stone on `cut` gives atari to the chain through
// `stone`; once the chain has taken its other liberty, that stone can still extend to two
// liberties.
bool CanOwnChainBreatheOnOtherLiberty(GameState& state, const Point& cut, const Point& stone) {
  const Point escape = stone.LibertyBesides(cut);
  if (escape == cut || !escape.IsEmpty()) return false;
  const BoardChange cutter(state, cut.Other(), cut);
  const Filler run(state, escape);
  return AnyOf(cut.Neighbours(), [](const Point& next) { return next.LibertiesIfOther() > 1; });
}

// The chain cannot fill `blocked` without putting itself in atari. It captures if it has anything
// to attack, and otherwise connects on its other liberty.
Cell FindApproachLibertyMove(const Anchor& anchor, Cell blocked) {
  const auto isFree = [](const Point& point) { return point.IsFree(); };
  const Point weak = FindNextToChain(
      anchor, [](const Point& next) { return next.IsOther(libs == 2) && next.IsTroubled(); });
  if (weak != NoPoint) return FirstOf(std::array{weak.TwoLibA(), weak.TwoLibB()}, isFree);

  const Point prey = FindNextToChain(anchor, [](const Point& next) { return next.InAtari(); });
  if (prey != NoPoint) return prey.AtariLiberty().IsFree() ? prey.AtariLiberty() : NoPoint;

  GameState& state = anchor.State();
  const Point liberty = anchor.At(FindFirstLiberty(state, anchor, {blocked}));
  const bool isPlayable =
      liberty.Status() != NoStatus && (liberty.IsFree() || liberty.Mark() == EyePoint);
  return isPlayable && !IsCapturedAfterPlay(state, anchor.Own(), liberty) ? liberty : NoPoint;
}

}  // namespace

// Before `colour` plays on `point`: the move that a two-liberty chain of the group next to it
// needs, if that stone would otherwise be caught along with it.
Cell FindDoubleThreatOnChain(GameState& state, Colour colour, Cell point) {
  const Point planned(state, point, colour);
  const Point neighbour =
      FindNeighbour(planned, [](const Point& next) { return next.IsSoundOwn(); });
  if (neighbour == NoPoint) return NoPoint;
  return FirstAnswer(ChainAnchors(state), [&](const Anchor& chain) {
    if (!chain.Holds(colour, libs == 2) || chain.Status() != neighbour.Status()) return NoPoint;
    return FindRepair(state, chain, [&](Cell) { return point; });
  });
}

// A point of territory at which the chain through `stone` can be cut from a friend, and can connect
// with liberties to spare.
Cell FindCuttingLibertyMove(const Point& stone) {
  return FirstFitOnChain(Shape(stone), {I, V, H, R2, D, R1, R3, A}, {1, 0}, [](const Shape& at) {
    const Point cut = at(1, 0);
    return cut.IsFree() && cut.IsTerritory() && at(0, 1).IsOther() && at(1, 1).IsOwn() &&
           !at(1, 1).SharesChainWith(at) && cut.LibertiesIfOther() > 1 && cut.LibertiesIfOwn() > 3;
  });
}

// Connects a chain that still has an outside liberty to a diagonal friend of two liberties, where
// a cut would be atari and could not be caught.
Cell FindReinforcingPoint(const Anchor& anchor) {
  if (anchor.Liberties() < 3 || anchor.Liberties() > 4 || !IsSoundMovers(anchor) ||
      !ChainTouches(anchor, IsOutsideLiberty)) {
    return NoPoint;
  }
  GameState& state = anchor.State();
  return FirstFitOnChain(anchor, {I, V, H, R2, D, R1, R3, A}, {1, 0}, [&](const Shape& at) {
    const Point cut = at(1, 0);
    return cut.IsFree() && at(1, 1).IsOwn(libs == 2) && at(0, 1).IsSound() &&
           CanOwnChainBreatheOnOtherLiberty(state, cut, at(1, 1)) && cut.LibertiesIfOther() > 1 &&
           !IsCapturedAfterPlay(state, at.Own(), cut);
  });
}

// A chain has both its liberties in territory, and connecting in answer to an atari would come too
// late. Connects now.
Cell FindDoubleAtariGroupMove(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !IsSoundMovers(anchor) || !IsInside(anchor.TwoLibA()) ||
      !IsInside(anchor.TwoLibB())) {
    return NoPoint;
  }
  return FindRepair(anchor.State(), anchor, [&](const Point& link) {
    return FindOpenPointBesideNeighbourChain(anchor, link);
  });
}

// A chain of two liberties makes room, so that it can fill the outside one later.
Cell PrepareToFillLiberty(const Anchor& anchor) {
  if (!anchor.IsMovers(libs == 2)) return NoPoint;
  return FirstAnswer(anchor.Neighbours(), [&](const Point& next) {
    const bool isBlocked = next.IsSelfAtari() && next.Status() <= OffBoardStatus;
    return isBlocked ? FindApproachLibertyMove(anchor, next) : NoPoint;
  });
}

}  // namespace marlowin::firsthit
