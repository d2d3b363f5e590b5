#include "engine/rules2to4/four_liberty_double_threat.h"

#include "engine/reading/trial.h"
#include "engine/rules2to4/traps.h"

namespace marlowin::rules2to4 {
namespace {

// A cut that takes one of the chain's liberties and gives atari to a diagonal friend.
struct Threat {
  Point cut;
  Point victim;
};

// An atari and the extension that answers it.
struct Exchange {
  Point atari;
  Point answer;
};

// The first two threats against the chain, or fewer if it has no more.
FixedList<Threat, 2> FindThreats(const Anchor& anchor) {
  FixedList<Threat, 2> threats;
  for (const Cell stone : StonesOfChain(anchor.State(), anchor.Chain())) {
    for (const Shape at : anchor.From(stone).Copies(I, V, H, R2)) {
      const Point victim = at(-1, -1);
      if (!victim.IsOwn(libs == 2)) continue;
      if (!threats.empty() && victim.SharesChainWith(threats[0].victim)) continue;

      for (const Point cut : {at(-1, 0), at(0, -1)}) {
        if (cut.LibertiesIfOther() > 1) threats.push_back({cut, victim});
        if (threats.full()) return threats;
      }
    }
  }
  return threats;
}

// After two forcing exchanges, a ladder catches the chain at the liberties that are `left`.
bool ReadFourStoneSequence(const Anchor& anchor, Exchange first, Exchange second,
                           TwoLiberties left) {
  GameState& state = anchor.State();
  const LadderStart start = WeighAtarisOnBoard(anchor, left);
  if (!start.HasSafeAtari()) return false;

  const TrialStone firstAtari(state, anchor.Other(), first.atari);
  const TrialStone firstAnswer(state, anchor.Own(), first.answer);
  const TrialStone secondAtari(state, anchor.Other(), second.atari);
  const TrialStone secondAnswer(state, anchor.Own(), second.answer);
  return ReadEitherLadder(state, start);
}

// The cut with which to begin, if two threats in a row catch the chain.
Cell FindDoubleThreatAgainstChain(const Anchor& anchor) {
  const GameState& state = anchor.State();
  const auto threats = FindThreats(anchor);
  if (!threats.full()) return NoPoint;

  const Point cutA = threats[0].cut;
  const Point cutB = threats[1].cut;
  if (!cutA.IsFree() && !cutB.IsFree()) return NoPoint;

  const Exchange a{cutA, anchor.At(FindFirstLiberty(state, threats[0].victim, {cutA}))};
  const Exchange b{cutB, anchor.At(FindFirstLiberty(state, threats[1].victim, {cutA, cutB}))};
  const TwoLiberties left = FindTwoLiberties(state, anchor, {cutA, cutB});
  if (a.answer == NoPoint || b.answer == NoPoint || !left) return NoPoint;

  // The second atari may also come from the other side.
  const auto catchesChain = [&](Exchange first, Exchange second) {
    return ReadFourStoneSequence(anchor, first, second, left) ||
           (second.answer.LibertiesIfOther() > 1 &&
            ReadFourStoneSequence(anchor, first, {second.answer, second.atari}, left));
  };
  if (catchesChain(a, b)) return cutA;
  return catchesChain(b, a) ? cutB : NoPoint;
}

}  // namespace

// Two ataris on neighbouring chains each take a liberty in sente, and a ladder does the rest.
void GuardAgainstDoubleThreat(const Anchor& anchor) {
  const Point cut = anchor.At(FindDoubleThreatAgainstChain(anchor));
  if (cut.IsFree()) anchor.Post(cut, anchor.Size(), Reason{403});
}

}  // namespace marlowin::rules2to4
