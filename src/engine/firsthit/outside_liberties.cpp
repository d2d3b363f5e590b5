#include "engine/firsthit/outside_liberties.h"

#include "engine/firsthit/first_fit.h"
#include "engine/firsthit/point_kinds.h"
#include "engine/reading/capture.h"
#include "engine/reading/sequences.h"

namespace marlowin::firsthit {
namespace {

// Territory, or what would be if a chain of two liberties did not have to fill it.
bool IsOrWasTerritory(const Point& point) {
  return point.IsTerritory() || point.KeyPoint() == key::WithdrawnTerritory;
}

int CountSoundMoversDiagonals(const Point& point) {
  return CountOf(point.Diagonals(), IsSoundMovers);
}

// The mover has not yet made a false eye of `point`.
bool HasFewSupportingDiagonals(const Point& point) { return CountSoundMoversDiagonals(point) < 2; }

// Tries `isOutside(liberty, other)` on the two liberties of a chain, the second one first.
template <class IsOutside>
Cell FindOutsideLiberty(const Anchor& anchor, IsOutside isOutside) {
  const Point first = anchor.TwoLibA();
  const Point second = anchor.TwoLibB();
  if (isOutside(second, first)) return second;
  return isOutside(first, second) ? first : NoPoint;
}

// The opponent would force the chain by filling (1, 0), and the mover can safely get there first.
bool NeedsOutsideExtension(GameState& state, const Shape& at) {
  const Point outside = at(1, 0);
  const auto isThreatened = [&] {
    if (at.Liberties() == 2) return !(IsTwoTwoPoint(at) && at.X() == FarSecondLine);
    return at.Liberties() == 3 && IsChainCapturedAfterBlock(state, at.Own(), at, outside);
  };
  return (IsOrWasTerritory(at(0, 1)) || IsOrWasTerritory(at(0, -1))) && outside.IsFree() &&
         outside.Status() < OffBoardStatus && outside.LibertiesIfOther() > 1 && isThreatened() &&
         !IsCapturedAfterPlay(state, at.Own(), outside);
}

// On one of the chain's liberties inside, the opponent could give atari to a neighbouring chain.
bool CanBeCutInside(const Anchor& anchor) {
  return FirstFitOnChain(anchor, {I, V, H, R2, D, R1, R3, A}, {1, 0}, [](const Shape& at) {
           return at(1, 0).IsTerritory() && at(1, 1).IsOwn(libs == 2) && at(0, 1).IsSound() &&
                  at(1, 0).LibertiesIfOther() > 1;
         }) != NoPoint;
}

// An open liberty next to a stone that also touches territory.
Cell FindThreeLibertyChainTarget(const Anchor& anchor) {
  return FirstFitOnChain(anchor, {I, H, D, R3}, {1, 0}, [](const Shape& at) {
    return (IsInside(at(0, 1)) || IsInside(at(0, -1))) && IsOpen(at(1, 0)) &&
           at(1, 0).LibertiesIfOther() > 1;
  });
}

// The outer of the two liberties that the anchor shares with a diagonal friend of three liberties.
Cell FindBlockingPointOfThreeLiberty(const Anchor& anchor) {
  return FirstFit(anchor, {I, V, H, R2}, {1, 0}, [&](const Shape& at) {
    return IsOpen(at(1, 0)) && IsInside(at(0, 1)) && at(1, 1).IsOwn(libs == 3) &&
           at(0, 1).LibertiesIfOther() > 1 &&
           !IsCapturedAfterPlay(anchor.State(), at.Other(), at(1, 0));
  });
}

}  // namespace

// Gives atari on the outer side of a diagonal, so that the opponent must connect inside.
//   t O
//   @ *
Cell ForceConnectionInside(const Anchor& anchor) {
  if (!anchor.IsOpponents(libs == 2)) return NoPoint;
  if (anchor.State().MoveCount <= 15 && anchor.Size() == 1) return NoPoint;
  if (const Point prey = anchor.AtariNeighbour(); prey != NoPoint && !prey.IsDead()) return NoPoint;
  const Point atari =
      anchor.At(FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {1, 0}, [](const Shape& at) {
        return IsOpen(at(1, 0)) && at(1, -1).IsOwn() && IsOrWasTerritory(at(0, -1)) &&
               HasFewSupportingDiagonals(at(0, -1));
      }));
  return atari.LibertiesIfOwn() > 1 ? atari : NoPoint;
}

// Fills the one outside liberty of a chain, where that is atari or threatens to catch it.
Cell FillLastOutsideLiberty(const Anchor& anchor) {
  if (!IsSoundOpponents(anchor) || TouchesHandledAtari(anchor)) return NoPoint;
  GameState& state = anchor.State();
  const auto forces = [&](const Point& outside) {
    const auto [first, second] = FindTwoLiberties(state, anchor, {outside});
    if (!anchor.At(first).IsTerritory()) return false;
    if (anchor.Liberties() == 2) return outside.LibertiesIfOwn() > 1;
    return anchor.Liberties() == 3 && anchor.At(second).IsTerritory() &&
           IsChainCapturedAfterBlock(state, anchor.Own(), anchor, outside) &&
           !IsCapturedAfterPlay(state, anchor.Other(), outside);
  };
  return FirstFit(anchor, {I, H, D, R3}, {1, 0}, [&](const Shape& at) {
    return at(1, 0).IsFree() && at(1, 0).Status() < OffBoardStatus &&
           (at(1, -1).IsOther() || at(1, 1).IsOther()) && forces(at(1, 0));
  });
}

// Gives atari to a chain whose other liberty would be territory if it did not have to be filled.
Cell AtariFromOutside(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !IsSoundOpponents(anchor)) return NoPoint;
  return FindOutsideLiberty(anchor, [](const Point& outside, const Point& inside) {
    return inside.KeyPoint() == key::WithdrawnTerritory && outside.IsFree() &&
           (outside.IsFreeAndNeutral() || outside.Status() == SideOf(outside.Other())) &&
           HasFewSupportingDiagonals(inside) && outside.LibertiesIfOwn() > 1;
  });
}

// Saves such a point, by joining another group on the outside liberty.
Cell ConnectOutside(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !IsSoundMovers(anchor)) return NoPoint;
  const auto isOtherGroup = [&](const Point& stone) {
    return stone.IsOwn() && stone.Status() != anchor.Status();
  };
  return FindOutsideLiberty(anchor, [&](const Point& outside, const Point& inside) {
    return inside.KeyPoint() == key::WithdrawnTerritory && outside.IsFreeAndNeutral() &&
           AnyOf(outside.Neighbours(), isOtherGroup) && outside.LibertiesIfOwn() > 2;
  });
}

// A chain that is short of liberties extends outwards before it is forced to play inside.
Cell ExtendOutside(const Anchor& anchor) {
  if (anchor.Liberties() > 3 || !IsSoundMovers(anchor)) return NoPoint;
  const auto fits = [&](const Shape& at) { return NeedsOutsideExtension(anchor.State(), at); };
  return FirstFit(anchor, {I, H, D, R3}, {1, 0}, fits);
}

// The same, where the extension also takes a second diagonal of a point of opposing territory.
Cell ExtendOutsideWithGain(const Anchor& anchor) {
  if (anchor.Liberties() > 3 || !IsSoundMovers(anchor)) return NoPoint;
  const auto isSpoilt = [](const Point& point) {
    return point.Status() == TerritoryOf(point.Other()) && CountSoundMoversDiagonals(point) > 0;
  };
  return FirstFit(anchor, {I, H, D, R3}, {1, 0}, [&](const Shape& at) {
    return (isSpoilt(at(2, -1)) || isSpoilt(at(2, 1))) && NeedsOutsideExtension(anchor.State(), at);
  });
}

// Either side takes the outside liberty of a three-liberty chain that has a cutting point inside.
Cell TakeOutsideLibertyOfThree(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || anchor.IsTroubled()) return NoPoint;
  const Cell target = CanBeCutInside(anchor) ? FindThreeLibertyChainTarget(anchor) : NoPoint;
  return target != NoPoint ? target : FindBlockingPointOfThreeLiberty(anchor);
}

}  // namespace marlowin::firsthit
