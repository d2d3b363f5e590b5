#include "engine/rules2to4/two_liberty_throw_ins.h"

#include "engine/reading/chain_relations.h"
#include "engine/reading/neighbours.h"
#include "engine/reading/sequences.h"

namespace marlowin::rules2to4 {
namespace {

// A chain that touches the point twice counts twice.
int SizeOfNeighbourChains(const Point& point) {
  int stones = 0;
  for (const Point next : point.Neighbours()) {
    if (next.IsOwn()) stones += next.Size();
  }
  return stones;
}

// A sacrifice of one or two stones, on a point where its capturer would be short of liberties.
bool IsCheapThrowIn(const Point& point) {
  return SizeOfNeighbourChains(point) <= 1 && point.LibertiesIfOwn() == 1 &&
         point.LibertiesIfOther() == 2;
}

// The three-liberty enemy that threatens an atari on `liberty` can be stopped by a throw-in on one
// of its other two.
Cell FindSavingPointForWeakChain(const Point& liberty) {
  const GameState& state = liberty.State();
  if (!liberty.IsEmpty() || !HasNoNeighbourInAtari(state, liberty)) return NoPoint;
  if (liberty.LibertiesIfOther() != 2 || liberty.LibertiesIfOwn() != 1) return NoPoint;

  const Point rival = FindNeighbour(liberty, [](const Point& next) {
    return next.IsOther(libs == 3) && next.GroupEyeDigit() < MaxEyeDigit;
  });
  const TwoLiberties others = FindTwoLiberties(state, rival, {liberty});
  if (!others) return NoPoint;
  const auto [first, second] = others;
  if (!IsCheapThrowIn(rival.At(first)) || !IsCheapThrowIn(rival.At(second))) return NoPoint;

  // The throw-in adds to a stone that is inside already, if there is one.
  const Cell throwIn = HasNoNeighbourOfColour(state, liberty.Own(), first) ? second : first;
  const Cell inside = FindNeighbourOfColour(state, liberty.Own(), throwIn);
  if (inside == NoPoint) return rival.HasAtariNeighbour() ? NoPoint : throwIn;

  const auto isOtherPrey = [&](const Point& next) {
    return next.IsOwn() && next.IsCapturable() && !next.SharesChainWith(inside);
  };
  return ChainTouches(rival, isOtherPrey) ? NoPoint : throwIn;
}

// Where the chain's two liberties touch: the view from the left or upper one, with the other at
// (1, 0).
std::optional<Shape> ViewAdjacentLiberties(const Anchor& anchor) {
  const Cell first = std::min<Cell>(anchor.TwoLibA(), anchor.TwoLibB());
  const Cell second = std::max<Cell>(anchor.TwoLibA(), anchor.TwoLibB());
  return anchor.From(first).FirstMatch({I, D}, [&](const Shape& at) { return at(1, 0) == second; });
}

// The first enemy stone among three points of a column, from the top.
Point FindEnemyInColumn(const Shape& at, int dx) {
  return at.At(FirstOf(std::array{at(dx, -1), at(dx, 0), at(dx, 1)},
                       [](const Point& point) { return point.IsOther(); }));
}

bool ChainDoesNotTouch(const Point& stone, const Point& prey) {
  return !ChainTouches(prey, [&](const Point& next) { return next.SharesChainWith(stone); });
}

// Another two-liberty chain borders `throwIn`, and gains nothing when the anchor's prey is taken.
bool TwoLibertyNeighbourIsolated(const Anchor& anchor, const Point& throwIn) {
  return AnyOf(throwIn.Neighbours(), [&](const Point& next) {
    return next.Liberties() == 2 && !next.SharesChainWith(anchor) &&
           ChainDoesNotTouch(next, anchor.AtariNeighbour());
  });
}

// The same for a three-liberty chain, which is lost once the attacker holds both points. Taking the
// prey must give the anchor no more than one liberty.
bool ReadThreeLibertyNeighbour(const Anchor& anchor, const Point& throwIn, Cell outside) {
  GameState& state = anchor.State();
  const Point prey = anchor.AtariNeighbour();
  int contacts = 0;
  for (const Cell stone : ConnectedStones(state, anchor)) {
    contacts += CountOf(Neighbours(stone), [&](Cell cell) { return prey.SharesChainWith(cell); });
  }
  if (contacts > 1) return false;

  return AnyOf(throwIn.Neighbours(), [&](const Point& next) {
    return next.Liberties() == 3 && ChainDoesNotTouch(next, prey) &&
           IsChainCapturedAfterTwoOpponentStones(state, anchor.Own(), throwIn, outside, next);
  });
}

}  // namespace

// A chain that seems lost wins the race by a throw-in, unless its rival gives atari at once.
void ThrowInToWinRace(const Anchor& anchor) {
  for (const Point liberty : {anchor.TwoLibA(), anchor.TwoLibB()}) {
    if (liberty.Mark() >= RejectedMove) continue;
    if (const Cell throwIn = FindSavingPointForWeakChain(liberty); throwIn != NoPoint) {
      anchor.Post(anchor.IsMovers() ? throwIn : liberty, anchor.Size(), Reason{233});
      return;
    }
  }
}

// The chain's liberties lie side by side between two enemies, one of them in trouble. An atari
// there would turn the fight; the defender takes something instead, if it can.
//   X * * X
//     O O
void FightOverAdjacentLiberties(const Anchor& anchor) {
  const auto view = ViewAdjacentLiberties(anchor);
  if (!view) return;

  const Shape& at = *view;
  const auto runsAlong = [&](int dy) {
    return at(0, dy).SharesChainWith(anchor) && at(1, dy).SharesChainWith(anchor);
  };
  if (!runsAlong(1) && !runsAlong(-1)) return;

  // The left end of a row is searched from the bottom.
  const Point near = FindEnemyInColumn(at.IsCopy(I) ? at.FlipY() : at, -1);
  const Point far = FindEnemyInColumn(at, 2);
  const Point victim = near.IsTroubled() ? near : far;
  if (near.Liberties() < 2 || far.Liberties() < 2 || !victim.IsTroubled()) return;
  if (near.GroupEyeDigit() < OneEye && far.GroupEyeDigit() < OneEye) return;

  const auto isWorkingAtari = [&](const Point& atari) {
    return atari.IsFree() && IsRealThreat(anchor, atari) &&
           anchor.LibertyBesides(atari).LibertiesIfOwn() < 3;
  };
  const Cell atari = FirstOf(std::array{at(0, 0), at(1, 0)}, isWorkingAtari);
  if (atari == NoPoint) return;

  const Cell capture =
      anchor.IsMovers() && at.AreFree({{0, 0}, {1, 0}})
          ? FindNeighbourAtariLiberty(anchor.State(), anchor.Chain(), anchor.Chain())
          : NoPoint;
  anchor.Post(capture != NoPoint ? capture : atari, victim.GroupSize() + 5, Reason{224});
}

// A throw-in on one of two adjacent liberties also attacks the chain next door. The anchor can save
// itself by a capture, but not that chain.
void GuardAgainstThrowIn(const Anchor& anchor) {
  const GameState& state = anchor.State();
  if (anchor.Size() == 1 || !anchor.HasAtariNeighbour()) return;
  const auto at = ViewAdjacentLiberties(anchor);
  if (!at) return;

  const std::array liberties = {(*at)(0, 0), (*at)(1, 0)};
  if (!AllOf(liberties, [&](Cell point) { return HasNoNeighbourInAtari(state, point); })) return;

  const Point throwIn = anchor.At(FirstOf(liberties, [&](const Point& point) {
    const Point other = anchor.LibertyBesides(point);
    return HasNoNeighbourOfColour(state, anchor.Other(), point) && point.LibertiesIfOther() == 1 &&
           (other.IsSelfAtari() || other.LibertiesIfOwn() == 1);
  }));
  if (throwIn == NoPoint) return;

  const Point outside = anchor.LibertyBesides(throwIn);
  if (TwoLibertyNeighbourIsolated(anchor, throwIn) ||
      (outside.LibertiesIfOther() > 2 && ReadThreeLibertyNeighbour(anchor, throwIn, outside))) {
    anchor.Post(throwIn, anchor.GroupSize() + 2, Reason{240});
  }
}

}  // namespace marlowin::rules2to4
