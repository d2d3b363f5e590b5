#include "engine/firsthit/ko_stones.h"

#include "engine/firsthit/point_kinds.h"
#include "engine/firsthit/repairs.h"
#include "engine/reading/capture.h"
#include "engine/reading/neighbours.h"

namespace marlowin::firsthit {
namespace {

// Safe for the cutter, that is: two stones of `colour` next to `point` meet on a diagonal, and an
// opposing stone that cut them there would stand. With only two liberties it is read, unless one of
// the two stones has `shortOf` liberties.
bool IsDiagonalConnectionSafe(GameState& state, Colour colour, Cell point, int shortOf) {
  return Shape(state, point, colour).AnyMatch({I, V, H, R2}, [&](const Shape& at) {
    const Point cut = at(-1, -1);
    if (!at.AreOwn({{-1, 0}, {0, -1}}) || !cut.IsFree()) return false;
    const int liberties = cut.LibertiesIfOther();
    return liberties > 2 || (liberties == 2 && (at(-1, 0).Liberties() == shortOf ||
                                                at(0, -1).Liberties() == shortOf ||
                                                !IsCapturedAfterPlay(state, at.Other(), cut)));
  });
}

// The first sound friend next to `point` that has so many liberties.
Cell FindFriendWith(const Point& point, int liberties) {
  return FindNeighbour(
      point, [&](const Point& next) { return next.IsOwn(libs == liberties) && next.IsSound(); });
}

// A friend of three liberties extends on the better of the two that are not the ko.
Cell FindBetterLibertyOfThree(const Point& ko) {
  const TwoLiberties others = FindTwoLiberties(ko.State(), FindFriendWith(ko, 3), {ko});
  if (!others) return NoPoint;
  const int onFirst = ko.At(others.first).LibertiesIfOwn();
  const int onSecond = ko.At(others.second).LibertiesIfOwn();
  if (onFirst > 2 && onFirst > onSecond) return others.first;
  return onSecond > 2 ? others.second : NoPoint;
}

// A friend of two liberties extends on the one that is not the ko.
Cell FindLibertyAfterBlock(const Point& ko) {
  const Cell liberty = FindFirstLiberty(ko.State(), FindFriendWith(ko, 2), {ko});
  return CountLibertiesIfPlayedWithCaptures(ko.State(), ko.Own(), liberty) > 2 ? liberty : NoPoint;
}

Point KoPoint(const Anchor& anchor) {
  return anchor.At(FindEmptyNeighbour(anchor.State(), anchor));
}

}  // namespace

// Takes a ko outside territory, or fills it. Where filling would leave the stones short of
// liberties, it first makes room.
Cell SettleKo(const Anchor& anchor) {
  if (!anchor.IsKoStoneInAtari()) return NoPoint;
  const Point ko = KoPoint(anchor);
  if (!IsOpen(ko)) return NoPoint;
  if (anchor.IsOpponents()) return ko;

  GameState& state = anchor.State();
  if (IsCapturedAfterPlay(state, anchor.Own(), ko)) return FindBetterLibertyOfThree(ko);
  const Cell repair = FindDoubleThreatOnChain(state, anchor.Own(), ko);
  return repair != NoPoint ? repair : ko;
}

// The same for a ko on which more hangs, since a cut can follow on one side or the other.
Cell SettleKoWithCut(const Anchor& anchor) {
  if (!anchor.IsKoStoneInAtari()) return NoPoint;
  GameState& state = anchor.State();
  const Cell liberty = anchor.AtariLiberty();
  const bool hasCut =
      IsDiagonalConnectionSafe(state, anchor.Other(), anchor, 2) ||
      (liberty != NoPoint && IsDiagonalConnectionSafe(state, anchor.Own(), liberty, 3));
  return hasCut ? SettleKo(anchor) : NoPoint;
}

// Any ko that is left: takes it if it leads to living stones, or strengthens the chain behind it.
Cell PlayAtLastKo(const Anchor& anchor) {
  if (!anchor.IsKoStoneInAtari()) return NoPoint;
  const Point ko = KoPoint(anchor);
  if (ko == NoPoint) return NoPoint;
  if (anchor.IsMovers()) return FindLibertyAfterBlock(ko);
  return ko.IsFree() && HasStrongNeighbourOfColour(anchor.State(), anchor.Own(), ko) ? ko : NoPoint;
}

}  // namespace marlowin::firsthit
