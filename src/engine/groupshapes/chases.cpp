#include "engine/groupshapes/chases.h"

#include "engine/reading/ladder.h"
#include "engine/reading/trial.h"

namespace marlowin::groupshapes {
namespace {

// Chains beside an opposing chain that is lost in atari: they would answer a ladder by taking it.
ChainSet FindChainsWithPrisoner(GameState& state) {
  ChainSet chains;
  for (const Anchor prisoner : StoneAnchors(state)) {
    if (!prisoner.InAtari() || !prisoner.IsTroubled()) continue;
    for (const Point neighbour : prisoner.Neighbours()) {
      if (neighbour.IsOther()) chains.set(neighbour.Chain());
    }
  }
  return chains;
}

// Where another chain of the group can be chased once this one has been made to answer an atari.
Cell FindLadderAfterAtari(const Anchor& chain, ChainSet spared) {
  spared.set(chain.Chain());
  for (const Point atari : {chain.TwoLibA(), chain.TwoLibB()}) {
    if (atari.LibertiesIfOther() < 2) continue;
    const Cell chase = FindTwoLibertyChainToChase(chain.State(), chain, atari,
                                                  chain.LibertyBesides(atari), spared);
    if (chase != NoPoint) return chase;
  }
  return NoPoint;
}

}  // namespace

Cell FindTwoLibertyChainToChase(GameState& state, Cell groupStone, Cell threat, Cell answer,
                                const ChainSet& spared) {
  if (!AreEmpty(state, threat, answer)) return NoPoint;

  const Colour defender = state.Board[groupStone];
  const auto isExchanged = [&](Cell point) { return point == threat || point == answer; };
  for (const Anchor chain : ChainAnchors(state)) {
    // Settled stones of both colours share one status, so that alone does not tell the side.
    if (!chain.Holds(defender, libs == 2) || chain.Status() != state.PointStatus[groupStone] ||
        spared[chain.Chain()]) {
      continue;
    }
    const Point first = chain.TwoLibA();
    const Point second = chain.TwoLibB();
    if (isExchanged(first) || isExchanged(second)) continue;

    const bool canAtariOnFirst = first.LibertiesIfOther() > 1;
    const bool canAtariOnSecond = second.LibertiesIfOther() > 1;
    const TrialStone threatStone(state, Other(defender), threat);
    const TrialStone answerStone(state, defender, answer);
    const auto catches = [&](Cell atari, Cell extension) {
      return ReadLadder(
          state, {.defender = defender, .target = chain, .atari = atari, .extension = extension});
    };
    if (canAtariOnFirst && catches(first, second)) return first;
    if (canAtariOnSecond && catches(second, first)) return second;
  }
  return NoPoint;
}

// A peep from inside makes the wall connect, and then a ladder catches another of its chains. The
// attacker starts the chase; the defender connects in time.
//   . X .
//   @ * .
//   . X .
void PeepBehindGap(const Anchor& anchor) {
  if (anchor.State().SearchDepth != 0) return;

  for (const Shape at : anchor.Copies(I, H, D, R3)) {
    if (at.AreFree({{1, 0}, {2, 0}}) && at(1, -1).IsSoundOther() && at(1, 1).IsOther() &&
        (at(2, -1).IsTerritory() || at(2, 1).IsTerritory())) {
      const Cell chase = FindTwoLibertyChainToChase(anchor.State(), at(1, -1), at(2, 0), at(1, 0));
      if (chase != NoPoint) anchor.Post(anchor.IsMovers() ? chase : at(1, 0), 10, Reason{502});
    }
  }
}

// A push into a knight's move forces a block, after which a ladder works.
//   . . X
//   @ * .
//   . X .
void StrikeAtKnightsMove(const Anchor& anchor) {
  if (anchor.State().SearchDepth != 0) return;

  const auto fits = [&](const Shape& at) {
    return at(1, 0).IsFree() && at.AreEmpty({{2, 0}, {2, 1}}) && at(1, 1).IsOther() &&
           at(2, -1).IsSoundOther() && (at(1, 1).Liberties() < 6 || at(2, -1).Liberties() < 6) &&
           FindTwoLibertyChainToChase(anchor.State(), at(2, -1), at(1, 0), at(2, 0)) != NoPoint;
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(at(1, 0), 10, Reason{507});
  }
}

// A group has two chains of two liberties, and an atari on one makes the ladder against the other
// work. Only the first such pair is looked at.
void AtariToPrepareLadder(GameState& state) {
  const ChainSet spared = FindChainsWithPrisoner(state);
  for (const Anchor chain : ChainAnchors(state)) {
    if (chain.Liberties() != 2 || !chain.IsActive() || spared[chain.Chain()]) continue;

    const Point chase = chain.At(FindLadderAfterAtari(chain, spared));
    if (chase == NoPoint) continue;
    if (chase.IsFree() && (chain.IsOpponents() || chase.LibertiesIfOwn() > 2)) {
      chain.Post(chase, chain.Size() + 2, Reason{526});
    }
    return;
  }
}

}  // namespace marlowin::groupshapes
