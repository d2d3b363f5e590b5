#include "engine/search/tactics/chain_key_points.h"

#include "engine/reading/chain_relations.h"
#include "engine/reading/net.h"
#include "engine/reading/trial.h"
#include "engine/search/tactics/chain_view.h"
#include "engine/search/tactics/reasons.h"
#include "engine/search/tactics/shut_in.h"

namespace marlowin::tactics {
namespace {

// After the atari and the extension, the attacker can safely fill a liberty that the chain shares
// with a chain of two liberties.
bool TestTwoStoneExchange(const Anchor& chain, Cell atari, Cell extension) {
  GameState& state = chain.State();
  const TrialStone attack(state, chain.Other(), atari);
  const TrialMove answer(state, chain.Own(), extension);

  const auto isShortFriend = [&](Cell stone) {
    return IsReadStone(state, stone, chain.Own(), libs == 2) &&
           state.ReadChainMap[stone] != state.ReadChainMap[extension];
  };
  return AnyNeighbourOf(StonesOfReadChain(state, state.ReadChainMap[extension]), [&](Cell liberty) {
    return IsEmpty(state, liberty) && AnyOf(Neighbours(liberty), isShortFriend) &&
           CountTrialLibertiesIfPlayed(state, chain.Other(), liberty) > 1;
  });
}

// A netting stone with no liberties but the chain's two will be taken. The net holds if that gains
// the chain little, and the attacker can then close in from both sides.
bool HoldsAfterExtension(const Anchor& chain, const Shape& net) {
  {
    const BoardChange first(chain.State(), chain.Own(), chain.TwoLibA());
    const BoardChange second(chain.State(), chain.Own(), chain.TwoLibB());
    if (net.LibertiesIfOwn() != 3) return false;
  }
  const auto liesAcross = [&](const Shape& at) {
    return at(1, 1).SharesChainWith(chain) || at(-1, -1).SharesChainWith(chain);
  };
  const auto canCloseIn = [&](int dx, int dy) {
    return AttackerRoom(net(dx, dy)) > 2 && AttackerRoom(net(-dx, -dy)) > 2;
  };
  // The attacker closes in along the other diagonal; against a chain on the rising one, by the row.
  if (liesAcross(net)) return canCloseIn(1, -1);
  return liesAcross(net.FlipY()) && canCloseIn(1, 0);
}

// With `net` in place the chain gains no liberty at this one, and is stopped in comfort beyond it.
bool IsExitClosed(const Anchor& chain, Cell net, const Point& exit, FilledPoints inside) {
  const Point beyond = FindEmptyNeighbourBesides(exit, inside);
  if (AttackerRoom(beyond != NoPoint ? beyond : exit) < 4) return false;
  const Filler filler(chain.State(), net);
  return exit.LibertiesIfOwn() < 4;
}

// Against a first-line stone, a net that is backed from above and from one side goes down to the
// edge instead.
Cell LowerNetToEdge(const Point& stone, const Shape& net) {
  if (net.Line() != 2) return net;
  for (const Shape at : net.Copies(D, R3, I, H)) {
    // On the left edge the open point lies across from the backing stone, elsewhere below it.
    const int open = at.IsCopy(I) ? -1 : 1;
    const auto isBacked = [&](int dy) {
      return at(0, dy).IsOther() && at(-1, open * dy).IsEmpty();
    };
    if (at.From(stone).X() == FirstLine && at(1, 0).IsOther() && at(-1, 0).IsFree() &&
        (isBacked(-1) || isBacked(1))) {
      return at(-1, 0);
    }
  }
  return net;
}

}  // namespace

void PostLibertyOfTwoLibertyChain(const Anchor& chain) {
  for (const Point atari : {chain.TwoLibA(), chain.TwoLibB()}) {
    const Point extension = chain.LibertyBesides(atari);
    if (atari.IsFree() && AttackerRoom(atari) > 1 && DefenderRoom(extension) == 3 &&
        TestTwoStoneExchange(chain, atari, extension)) {
      return chain.Post(atari, chain.Size(), reason::DoubleThreat);
    }
  }
}

void PostKeyPointOfTwoLibertyChain(const Anchor& chain) {
  const GameState& state = chain.State();
  const Point first = chain.TwoLibA();
  const Point second = chain.TwoLibB();
  const Shape net(chain.At(FindCommonNeighbour(state, first, second)));
  if (net.Line() < 2 || IsEnclosedWithFewerThan(EyeAndAHalf, chain) ||
      !HasNoWeakNeighbourChain(state, chain.Other(), chain, 3) ||
      (state.MoveCount < 30 && IsChainShutIn(chain, 3)) || DefenderRoom(first) > 4 ||
      DefenderRoom(second) > 4) {
    return;
  }
  const bool holds = AttackerRoom(net) == 2
                         ? HoldsAfterExtension(chain, net)
                         : IsCaughtEitherWay(chain.State(), chain.Own(), net, first, second);
  if (holds) chain.Post(net, chain.Stake(), reason::TwoLibertyNet);
}

void PostKeyPointOfThreeLibertyChain(const Anchor& chain) {
  const GameState& state = chain.State();
  const auto [first, second, third] = FindThreeLiberties(state, chain);
  if (!IsFree(state, first) || !IsFree(state, second) || !IsFree(state, third)) return;

  Cell between = FindCommonNeighbour(state, first, second);
  if (between == NoPoint) between = FindCommonNeighbour(state, first, third);
  if (between == NoPoint) between = FindCommonNeighbour(state, second, third);
  const Shape net(chain.At(between));
  if (net.Line() < 2 || net.LibertiesIfOther() < 4 ||
      !HasNoWeakNeighbourChain(state, chain.Other(), chain, 3)) {
    return;
  }

  for (const Cell exit : {first, second, third}) {
    if (!IsExitClosed(chain, net, chain.At(exit), {net, first, second, third})) return;
  }
  chain.Post(LowerNetToEdge(chain, net), chain.Stake(), reason::ThreeLibertyNet);
}

}  // namespace marlowin::tactics
