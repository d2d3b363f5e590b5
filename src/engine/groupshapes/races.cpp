#include "engine/groupshapes/races.h"

#include <cstdlib>

#include "engine/reading/capture.h"
#include "engine/reading/chain_relations.h"
#include "engine/reading/neighbours.h"
#include "engine/shapes/ratings.h"

namespace marlowin::groupshapes {
namespace {

// The first free liberty of the chain that fits. `fits` sees it as (1, 0) from a stone of the
// chain.
template <class Fits>
Cell FindFreeLiberty(const GameState& state, ChainId chain, Fits fits) {
  for (const Cell stone : StonesOfChain(state, chain)) {
    const auto match = Shape(state, stone).FirstMatch({I, H, D, R3}, [&](const Shape& at) {
      return at(1, 0).IsFree() && fits(at);
    });
    if (match) return (*match)(1, 0);
  }
  return NoPoint;
}

// Whether the point (1, 0) is a liberty of `chain` as well.
bool IsSharedWith(const Shape& at, ChainId chain) {
  return at(1, -1).Chain() == chain || at(1, 1).Chain() == chain || at(2, 0).Chain() == chain;
}

// Where the mover prepares to fill a liberty of `stone` that would be a self-atari as yet.
Cell FindApproachMove(const GameState& state, Cell stone) {
  for (const Cell liberty : Neighbours(stone)) {
    if (state.ChainMap[liberty] != SelfAtariPoint) continue;
    const Cell approach = FirstOf(OtherNeighbours(stone, liberty), [&](Cell cell) {
      return IsFree(state, cell) &&
             CountLibertiesIfPlayedWithCaptures(state, state.MoverColour(), cell) > 2;
    });
    if (approach != NoPoint) return approach;
  }
  return NoPoint;
}

// The point where the opponent's chain would break out, or push through between two stones.
Cell FindVitalPointNextToChain(const GameState& state, ChainId chain) {
  const auto isGap = [](const Shape& at) {
    return at(2, 0).IsEmpty() && at.AreOther({{1, -1}, {1, 1}});
  };
  const Cell urgent = FindFreeLiberty(state, chain, [&](const Shape& at) {
    return at(1, 0).KeyPoint() == key::Opening(at.Own()) ||
           (isGap(at) && (at(1, -1).Liberties() == 2 || at(1, 1).Liberties() == 2 ||
                          at(2, 0).LibertiesIfOther() < 3));
  });
  if (urgent != NoPoint) return urgent;
  return FindFreeLiberty(state, chain, [&](const Shape& at) {
    return isGap(at) && at.AreEmpty({{2, -1}, {2, 1}});
  });
}

// The safe point on which the opponent's chain would gain the most liberties. Among equals, one
// that no stone of the mover's touches yet.
Cell FindRichestLiberty(GameState& state, ChainId chain) {
  Cell best = NoPoint;
  int mostLiberties = 0;
  for (const Cell stone : StonesOfChain(state, chain)) {
    for (const Cell point : Neighbours(stone)) {
      if (!IsFree(state, point)) continue;
      const int liberties =
          CountLibertiesIfPlayedWithCaptures(state, state.OpponentColour(), point);
      const bool isBetter =
          liberties > mostLiberties ||
          (liberties == mostLiberties && HasNoNeighbourOfColour(state, state.MoverColour(), point));
      if (isBetter && !IsCapturedAfterPlay(state, state.MoverColour(), point)) {
        best = point;
        mostLiberties = liberties;
      }
    }
  }
  return best;
}

// Dead, or without an eye behind a ring that is tighter than `enclosure`.
bool IsEyeless(const Point& stone, int enclosure) {
  const int mark = stone.GroupMarkSnapshot();
  return stone.IsDeadGroup() || (mark > enclosure && EyeDigit(mark) < OneEye);
}

bool IsEnclosedWithoutLife(const Point& stone) {
  return stone.IsEnclosed() && stone.GroupEyeDigit() < EyeAndAHalf;
}

// The chain tactics are busy with a neighbour of this point.
bool TouchesOpenFight(const Point& point) {
  return AnyOf(point.Neighbours(), [](const Point& neighbour) {
    return neighbour.Status() == AtariHandled || neighbour.Status() == UnderAttack;
  });
}

// A neighbouring chain that is as badly off as this one, with at most one liberty more or fewer.
Cell FindEqualRival(const Point& chain) {
  return FindNextToChain(chain, [&](const Point& neighbour) {
    return neighbour.IsOther() && std::abs(neighbour.Liberties() - chain.Liberties()) <= 1 &&
           IsEnclosedWithoutLife(neighbour);
  });
}

// A move against such a rival, unless a sharper fight touches either chain.
Cell FindAttackOnLowClassChain(const Point& chain) {
  const GameState& state = chain.State();
  const auto isInFight = [&](Cell cell) { return TouchesOpenFight(chain.At(cell)); };
  const auto isLibertyInFight = [&](Cell cell) { return IsEmpty(state, cell) && isInFight(cell); };

  const Cell rival = FindEqualRival(chain);
  if (rival == NoPoint) return NoPoint;

  const auto ownStones = StonesOfChain(state, chain.Chain());
  const auto rivalStones = StonesOfChain(state, state.ChainMap[rival]);
  if (AnyOf(ownStones, isInFight) || AnyNeighbourOf(ownStones, isLibertyInFight) ||
      AnyOf(rivalStones, isInFight)) {
    return NoPoint;
  }
  for (const Cell stone : rivalStones) {
    Cell attack = FirstOf(Neighbours(stone), [&](Cell cell) { return IsFree(state, cell); });
    if (attack == NoPoint) attack = FindApproachMove(state, stone);
    if (attack != NoPoint) return attack;
  }
  return NoPoint;
}

bool IsDeadOther(const Point& stone) { return stone.IsOther() && stone.Status() < JudgedLost; }

// The point that the analysis has marked as the one where a race is decided.
void TakeRacePoint(const Anchor& anchor) {
  const auto match = anchor.FirstMatch({I, H, D, R3}, [](const Shape& at) {
    return at(1, 0).KeyPoint() == key::RacePoint &&
           (IsDeadOther(at(1, -1)) || IsDeadOther(at(1, 1)));
  });
  if (match && (*match)(1, 0).IsFree()) anchor.Post((*match)(1, 0), anchor.Size(), Reason{523});
}

// Joins a dead friend on a diagonal to the left, on a liberty of the dead stones between them.
void JoinDeadFriend(const Anchor& anchor) {
  const auto match = anchor.FirstMatch({I, D, V, R3}, [&](const Shape& at) {
    const Point partner = at(-1, -1);
    return partner.IsOwn() && partner.Status() < JudgedLost &&
           partner.Status() != anchor.Status() && at(-1, 0).IsFree() &&
           (IsDeadOther(at(-1, 1)) || IsDeadOther(at(-2, 0)));
  });
  if (match) anchor.Post((*match)(-1, 0), anchor.Size() + (*match)(-1, -1).Size(), Reason{523});
}

// A liberty that the two chains share.
Cell FindPointBetweenChains(const GameState& state, ChainId chain, ChainId rival) {
  return FindFreeLiberty(state, chain, [&](const Shape& at) { return IsSharedWith(at, rival); });
}

// An outside liberty of the rival on which the mover's stone is safe.
Cell FindSafePointBetweenChains(GameState& state, ChainId chain, ChainId rival) {
  return FindFreeLiberty(state, rival, [&](const Shape& at) {
    return !IsSharedWith(at, chain) && !IsCapturedAfterPlay(state, state.MoverColour(), at(1, 0));
  });
}

}  // namespace

Cell FindMoveNextToChain(GameState& state, ChainId rival, ChainId own) {
  const auto opensOutwards = [&](const Shape& at) {
    return at(2, 0).IsEmpty() && IsSharedWith(at, own);
  };
  Cell move = FindVitalPointNextToChain(state, rival);
  if (move == NoPoint) move = FindFreeLiberty(state, rival, opensOutwards);
  if (move == NoPoint) move = FindRichestLiberty(state, rival);
  if (move != NoPoint) return move;

  for (const Cell stone : StonesOfChain(state, rival)) {
    if (const Cell approach = FindApproachMove(state, stone); approach != NoPoint) return approach;
  }
  return NoPoint;
}

// An eyeless chain of the mover's has an eyeless neighbour with just as much breath, so the side
// that plays first wins.
void StartEvenRace(const Anchor& chain) {
  if (!chain.IsMovers(libs > 1) || !IsEyeless(chain, Enclosed)) return;

  GameState& state = chain.State();
  const int breath = RateChainLibertyPotential(state, chain);
  for (const Anchor rival : ChainAnchors(state)) {
    if (!rival.IsOpponents() || !IsEyeless(rival, HemmedIn) ||
        !IsChainNearChain(state, chain.Chain(), rival) ||
        RateChainLibertyPotential(state, rival) != breath) {
      continue;
    }
    if (const Cell move = FindMoveNextToChain(state, rival.Chain(), chain.Chain());
        move != NoPoint) {
      chain.Post(move, chain.Size() + rival.Size(), Reason{522});
      return;
    }
  }
}

// An enclosed group with one eye at most lives only by winning its race against dead stones.
void GainLibertiesForRace(const Anchor& anchor) {
  if (!LacksEyes(anchor) || HasProspects(anchor)) return;

  TakeRacePoint(anchor);
  JoinDeadFriend(anchor);
}

// An enclosed chain of the mover's that cannot make two eyes attacks a neighbour in the same
// plight.
void AttackEnclosedNeighbour(const Anchor& chain) {
  if (!chain.IsMovers(libs > 2) || !IsEnclosedWithoutLife(chain)) return;

  const Cell attack = FindAttackOnLowClassChain(chain);
  if (attack != NoPoint) chain.Post(attack, 3, Reason{524});
}

// In a race that the analysis found even, a chain without an eye fills a shared liberty, and one
// with an eye fills from the outside.
void FillLibertyOfRival(const Anchor& chain) {
  GameState& state = chain.State();
  const ChainId rival = state.RelatedChain[chain.Chain()];
  if (rival == 0 || !chain.IsMovers()) return;

  const Cell liberty = chain.GroupEyeDigit() == NoEye
                           ? FindPointBetweenChains(state, chain.Chain(), rival)
                           : FindSafePointBetweenChains(state, chain.Chain(), rival);
  if (liberty != NoPoint) chain.Post(liberty, chain.Size() + state.ChainSize[rival], Reason{525});
}

}  // namespace marlowin::groupshapes
