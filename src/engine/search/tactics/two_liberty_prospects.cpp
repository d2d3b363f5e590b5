#include "engine/search/tactics/two_liberty_prospects.h"

#include <optional>

#include "engine/reading/capture.h"
#include "engine/reading/chain_relations.h"
#include "engine/reading/sequences.h"
#include "engine/reading/trial.h"
#include "engine/search/tactics/chain_view.h"

namespace marlowin::tactics {
namespace {

// Counts the liberties that the defender would have with the place of the one or two stones
// filled by its own.
bool CaptureGivesManyLiberties(GameState& state, const Point& victim) {
  const BoardChange capture(state, victim.Own(), victim.AtariLiberty());
  std::optional<BoardChange> partner;
  if (victim.Size() == 2) {
    partner.emplace(state, victim.Own(), FindNeighbourOfColour(state, victim.Other(), victim));
  }
  const BoardChange captured(state, Empty, victim);
  return victim.LibertiesIfOwn() > 4;
}

// An atari that also takes a liberty from a second short chain.
//   @ X
//   X *
bool HasDoubleThreat(const Shape& at) {
  return at(1, 0).IsOther(libs == 2) && at(0, 1).IsOther(libs < 4) &&
         !at(0, 1).SharesChainWith(at(1, 0)) && DefenderRoom(at(1, 1)) > 1;
}

// A jump away stands an opposing group that is short of eyes itself.
bool FacesWeakGroup(const Shape& at) {
  return at(1, 0).IsEmpty() && at(2, 0).IsOther(libs > 1) && LacksEyes(at(2, 0));
}

// An eye on the edge, against an attacker that has few liberties and no more than one eye.
//   | X
//   | . @
//   | O . O
//   | . O
bool IsEdgeCounterShape(const Shape& at) {
  const Point attacker = at(-1, -1);
  return at.X() == SecondLine && at.AreEmpty({{-1, 0}, {0, 1}, {-1, 2}}) &&
         at.AreOwn({{-1, 1}, {1, 1}, {0, 2}}) && attacker.IsOther(libs < 5) &&
         EyeDigit(attacker.GroupMarkSnapshot()) <= OneEye && at(-1, 2).LibertiesIfOther() < 2;
}

bool HasNoCounterChance(const Anchor& chain) {
  GameState& state = chain.State();
  const auto hasCounterShape = [](const Point& stone) {
    return AnyOf(Sides(stone), FacesWeakGroup) || AnyOf(AllViews(stone), HasDoubleThreat) ||
           AnyOf(AllViews(stone), IsEdgeCounterShape);
  };
  const auto canBeLaddered = [&](const Point& enemy) {
    return enemy.Holds(chain.Other(), libs == 2) && IsChainNearChain(state, chain.Chain(), enemy) &&
           CanCaptureTwoLibertyChain(state, chain.Other(), enemy);
  };
  return NoneOf(StonesOf(chain), hasCounterShape) && NoneOf(ChainAnchors(state), canBeLaddered);
}

bool IsLostStoneOverOpenEdge(const Point& stone) {
  return stone.Status() == GivenUp && AnyOf(Sides(stone), [](const Shape& at) {
           return at.X() == SecondLine &&
                  at.AreEmpty({{-1, -2}, {-1, -1}, {-1, 0}, {-1, 1}, {-1, 2}});
         });
}

bool ChainTouchesTroubledStone(const Anchor& chain) {
  return ChainTouches(chain, [](const Point& stone) {
    if (!stone.IsOther()) return false;
    return IsEnclosedWithFewerThan(TwoEyes, stone) ||
           (stone.Liberties() < 3 &&
            (stone.Status() == AtariHandled || stone.Status() == UnderAttack ||
             IsLostStoneOverOpenEdge(stone)));
  });
}

bool HasAtMostOneLoneAtariNeighbour(const Point& point) {
  int stonesInAtari = 0;
  for (const Point neighbour : point.Neighbours()) {
    if (neighbour.IsOther(libs == 1)) stonesInAtari += neighbour.Size();
  }
  return stonesInAtari < 2;
}

bool HasLoneStoneSharingLiberties(const Point& first, const Point& second) {
  const GameState& state = first.State();
  return HasNoNeighbourInAtari(state, first) && HasNoNeighbourInAtari(state, second) &&
         AnyOf(first.Neighbours(), [&](const Point& stone) {
           return stone.IsOther(libs == 2) && stone.Size() == 1 &&
                  AreOrthogonalNeighbours(stone, second);
         });
}

}  // namespace

bool CanEscapeByCounterCapture(const Anchor& chain) {
  return ChainTouches(chain, [&](const Point& victim) {
    return victim.InAtari() && victim.AtariLiberty() != chain.TwoLibA() &&
           victim.AtariLiberty() != chain.TwoLibB() &&
           (victim.Size() > 2 || CaptureGivesManyLiberties(chain.State(), victim));
  });
}

bool IsHelpless(const Anchor& chain) {
  return !ChainTouchesTroubledStone(chain) && HasNoCounterChance(chain);
}

bool IsMarkedLibertyPairPlayable(const Point& first, const Point& second) {
  if (!AreOrthogonalNeighbours(first, second)) return HasLoneStoneSharingLiberties(first, second);
  return HasAtMostOneLoneAtariNeighbour(first) && HasAtMostOneLoneAtariNeighbour(second);
}

Cell FindApproachMove(const Anchor& chain, const Point& closed, const Point& open) {
  const auto isInChain = [&](const Point& stone) { return stone.SharesChainWith(chain); };
  if (chain.Size() < 3 && CountOf(closed.Neighbours(), isInChain) == 1) return NoPoint;

  const Point approach = chain.At(FindEmptyNeighbour(chain.State(), open));
  const bool works = approach.LibertiesIfOther() > 2 &&
                     IsCapturedAfterOpponentStone(chain.State(), chain.Own(), approach, closed);
  return works ? approach : NoPoint;
}

}  // namespace marlowin::tactics
