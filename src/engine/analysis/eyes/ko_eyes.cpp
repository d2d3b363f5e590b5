#include "engine/analysis/eyes/ko_eyes.h"

#include "engine/reading/neighbours.h"

// "Own" is the side that takes the stone.

namespace marlowin::eyes {
namespace {

// It will still be there when the ko has been taken.
bool IsFirmDiagonalStone(const Point& stone, Cell ko) {
  if (EyeDigit(stone.Status()) > OneEye) return true;
  if (stone.InAtari() || stone.IsEnclosed()) return false;
  return !(stone.IsHemmedIn() && stone.Liberties() == 2 &&
           stone.LibertyBesides(ko).LibertiesIfOther() < 3);
}

// The point of `stone` would be a real eye.
bool HasFewFirmDiagonals(const Point& stone, Cell ko) {
  const int firm = CountOf(stone.Diagonals(), [&](const Point& diagonal) {
    return diagonal.IsOther() && IsFirmDiagonalStone(diagonal, ko);
  });
  return firm + (stone.Line() == 1 ? 1 : 0) < 2;
}

bool KoPointTouchesBareChain(const Point& ko) {
  return AnyOf(ko.Neighbours(), [](const Point& stone) {
    return stone.IsOther() && IsEyeless(stone) && (stone.Size() == 2 || stone.Size() >= 4);
  });
}

// Three stones bend round the ko point, and cannot connect there without being in atari.
bool KoPointClosesThreeStoneChain(const Shape& ko) {
  const PointPair aboveAndBelow = Beside(ko, 0);
  Cell three = NoPoint;
  for (const Point& stone : {ko(1, 0), ko(-1, 0)}) {
    if (!stone.IsOther(libs == 2) || !IsEyeless(stone) || stone.Size() != 3) continue;
    if (!stone.SharesChainWith(aboveAndBelow[0]) && !stone.SharesChainWith(aboveAndBelow[1])) {
      return false;
    }
    three = stone;
  }
  const auto isAnotherChain = [&](const Point& stone) {
    return stone.IsOther() && stone.Size() > 1 && !stone.SharesChainWith(three);
  };
  return three != NoPoint && NoneOf(ko.Neighbours(), isAnotherChain) && ko.LibertiesIfOther() == 1;
}

// A lone stone behind the ko would make a second eye. Its connection is no longer worth a mark.
bool KoPointTouchesLoneStone(const EyeSite& ko) {
  bool found = false;
  for (const Shape& stone : NeighbourViews(ko)) {
    if (!stone.IsOther(libs > 1) || stone.Size() != 1 || !stone.IsHemmedIn() ||
        !HasFewFirmDiagonals(stone, ko)) {
      continue;
    }
    found = true;
    if (stone(1, 0).IsEmpty() && stone(2, 0).KeyPoint() == key::Connection(stone.Other())) {
      ko.SetKeyPoint(stone(2, 0), key::None);
    }
  }
  return found;
}

// The first stone next to `point` of the side that takes it.
Cell FindCaptor(const Point& point) {
  return FindNeighbourOfColour(point.State(), point.Own(), point);
}

void CreditKoStone(const EyeSite& stone) {
  const EyeSite ko = stone.MovedTo(stone.AtariLiberty());
  if (!HasFewFirmDiagonals(stone, ko)) return;

  int value = TwoEyes;
  if (!KoPointTouchesBareChain(ko)) {
    if (!KoPointClosesThreeStoneChain(ko) && !KoPointTouchesLoneStone(ko)) return;
    value = EyeAndAHalf;
    ko.SetKeyPoint(ko, key::EyeCapture);
  }
  for (const Point& behind : ko.Neighbours()) {
    if (behind.IsOther(libs > 1)) MarkCredited(ko.State(), behind);
  }
  analysis::AddEyeValue(ko.State(), stone.At(FindCaptor(stone)).Status(), value);
}

}  // namespace

void CreditKoStoneEyes(GameState& state) {
  for (const Cell cell : EachChainOnce(state)) {
    const EyeSite stone = SeenByCaptor(state, cell);
    if (stone.IsKoStoneInAtari() && HasNoNeighbourInAtari(state, stone)) {
      CreditKoStone(stone);
    }
  }
}

void CreditAtariStoneEye(const EyeSite& stone) {
  const int flaws = CountEyeFlaws(stone);
  if (flaws > 1 || (flaws == 1 && AnyOf(stone.Diagonals(), IsNeutral))) return;

  const Cell shared = FirstOf(NeighbourViews(stone), [](const Shape& liberty) {
    return liberty.IsEmpty() && liberty(1, 0).IsOwn(libs == 1);
  });
  const Point captor = stone.At(FindCaptor(stone));
  if (shared == NoPoint || captor == NoPoint) return;

  analysis::AddEyeValue(stone.State(), captor.Status(), HalfEye);
  MarkCredited(stone.State(), stone);
  stone.SetKeyPoint(shared, key::EyeCapture);
}

}  // namespace marlowin::eyes
