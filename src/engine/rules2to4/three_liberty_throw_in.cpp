#include "engine/rules2to4/three_liberty_throw_in.h"

#include "engine/reading/capture.h"
#include "engine/reading/ladder.h"
#include "engine/reading/neighbours.h"
#include "engine/reading/trial.h"

namespace marlowin::rules2to4 {
namespace {

// A throw-in and what follows it. All points are seen by the defender.
struct ThrowIn {
  Point point;
  Point capture;  // Where the defender takes the stone.
  Point joined;   // A lone enemy stone that the throw-in joins, or no point.
  Point atari;    // The chain's third liberty, which the attacker takes next.
};

// `stone` touches a weak enemy with fewer than three liberties, other than the chain of `except`.
bool ChainTouchesWeakShortChain(const Point& stone, Cell except) {
  return ChainTouches(stone, [&](const Point& next) {
    return next.IsOther(libs < 3) && next.IsWeak() && !next.SharesChainWith(except);
  });
}

Point FindShortFriendBeside(const Point& point) {
  return FindNeighbour(point, [](const Point& next) { return next.IsOwn(libs == 2); });
}

// The attacker holds enough diagonals to make a false eye of the point, and connecting there would
// still be of use to the defender.
bool IsCuttingPoint(const Anchor& anchor, const Point& point) {
  const auto isCapturableCutter = [&](Cell cell) { return anchor.At(cell).IsOther(libs == 1); };
  return NoneOf(Flanks(point, anchor), isCapturableCutter) &&
         IsPointOnOwnDiagonals(anchor.State(), anchor.Other(), point) && point.LibertiesIfOwn() > 2;
}

// None unless the capture falls on one of the anchor's own liberties.
std::optional<ThrowIn> LayOutThrowIn(const Anchor& anchor, const Point& point) {
  const GameState& state = anchor.State();
  Point capture = anchor.At(FindEmptyNeighbour(state, point));
  Point joined = anchor.At(NoPoint);
  if (capture == NoPoint) {
    joined = FindNeighbour(point, [](const Point& next) { return next.Liberties() == 2; });
    if (!joined.IsOther() || joined.Size() != 1) return std::nullopt;
    capture = joined.LibertyBesides(point);
  }

  const auto isOfChain = [&](Cell cell) { return anchor.SharesChainWith(cell); };
  if (!capture.IsEmpty() || NoneOf(Neighbours(capture), isOfChain)) return std::nullopt;

  const Point atari = anchor.At(FindFirstLiberty(state, anchor, {capture, point}));
  if (atari == NoPoint) return std::nullopt;
  return ThrowIn{point, capture, joined, atari};
}

// The capture leaves two liberties: the chain is lost if it cannot connect after the next atari.
bool IsLostAfterCapture(const Anchor& anchor, const ThrowIn& throwIn) {
  GameState& state = anchor.State();
  const auto givesCounterplay = [&](const Point& next) {
    return next.InAtari() || (next != throwIn.joined && next.IsOther(libs == 2));
  };
  if (AnyOf(throwIn.capture.Neighbours(), givesCounterplay)) return false;

  if (throwIn.joined == NoPoint) {
    const TrialStone capture(state, anchor.Own(), throwIn.capture);
    return ReadLadder(state, {.defender = anchor.Own(),
                              .target = anchor,
                              .atari = throwIn.atari,
                              .extension = throwIn.point});
  }
  const TrialStone refill(state, anchor.Own(), throwIn.joined);
  const TrialStone capture(state, anchor.Own(), throwIn.capture);
  const TrialStone atari(state, anchor.Other(), throwIn.atari);
  return IsCapturedAfterPlay(state, anchor.Own(), throwIn.point);
}

// The capture leaves three liberties, but the connection takes in a short chain, and two more
// moves catch the whole.
bool IsLostAfterConnection(const Anchor& anchor, const ThrowIn& throwIn) {
  GameState& state = anchor.State();
  const Point partner = FindShortFriendBeside(throwIn.point);
  if (throwIn.joined != NoPoint || partner == NoPoint) return false;
  if (partner.Line() == 1 && partner.Size() == 1) return false;

  const Point escape = partner.LibertyBesides(throwIn.point);
  if (!escape.IsEmpty()) return false;
  if (!IsPointOnOwnDiagonals(state, anchor.Other(), escape) && escape.LibertiesIfOther() < 2) {
    return false;
  }

  const Point block = FindNeighbour(
      throwIn.capture, [&](const Point& next) { return next.IsEmpty() && next != throwIn.point; });
  if (block.LibertiesIfOther() < 3) return false;

  const TrialStone connection(state, anchor.Own(), throwIn.point);
  const TrialStone capture(state, anchor.Own(), throwIn.capture);
  const TrialStone first(state, anchor.Other(), throwIn.atari);
  const TrialStone second(state, anchor.Other(), block);
  return IsCapturedAfterPlay(state, anchor.Own(), escape);
}

// A throw-in on `point` catches the anchor's chain.
bool ReadCutAtPoint(const Anchor& anchor, const Point& point) {
  if (!IsCuttingPoint(anchor, point)) return false;
  const auto throwIn = LayOutThrowIn(anchor, point);
  if (!throwIn || ChainTouchesWeakShortChain(anchor, throwIn->joined)) return false;

  const auto isShortFriend = [](const Point& next) { return next.IsOwn(libs < 3); };
  if (NoneOf(point.Neighbours(), isShortFriend) && throwIn->atari.LibertiesIfOwn() > 3) {
    return false;
  }
  if (CountLibertiesIfPlayedWithCaptures(anchor.State(), anchor.Other(), throwIn->atari) < 2) {
    return false;
  }

  const int liberties = throwIn->capture.LibertiesIfOwn();
  return (liberties == 2 && IsLostAfterCapture(anchor, *throwIn)) ||
         (liberties == 3 && IsLostAfterConnection(anchor, *throwIn));
}

}  // namespace

// A stone sacrificed on a cutting point takes the liberty that the chain needs to connect. The
// attacker throws in, the defender connects.
void ThrowInAtCuttingPoint(const Anchor& anchor) {
  if (anchor.Size() == 1) return;

  const Cell point = FindNeighbour(anchor, [&](const Point& next) {
    if (anchor.IsOpponents()) return next.IsSelfAtari();
    return next.IsFree() && next.LibertiesIfOther() == 1;
  });
  if (point != NoPoint && ReadCutAtPoint(anchor, anchor.At(point))) {
    anchor.Post(point, anchor.Size(), Reason{302});
  }
}

}  // namespace marlowin::rules2to4
