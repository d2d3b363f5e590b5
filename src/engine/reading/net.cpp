/*
 * Reads whether a chain can be held in by loose blocks, by putting trial stones on the board and
 * looking at the liberties that result. The centre is one exchange: the attacker blocks, the
 * defender pushes, and the push's liberties decide. With three liberties left it calls itself for
 * another exchange, until the chain is settled or the room for trial stones runs out. The entry
 * points choose the block and ask about each exit in turn, so every exchange has to leave the
 * state as it found it.
 */
#include "engine/reading/net.h"

#include "engine/reading/liberties.h"
#include "engine/reading/neighbours.h"
#include "engine/reading/shape.h"
#include "engine/reading/trial.h"

namespace marlowin {
namespace {

// The chain touches a stone in atari, or has a double atari on two of its attackers.
bool HasTrialCounterChance(const GameState& state, Colour attacker, ChainId chain) {
  // No colour is tested: a neighbour of either side in atari counts.
  const auto isInAtari = [&](Cell cell) { return state.ReadLiberties[cell] == 1; };
  // The empty corner point is a liberty of both attacking stones. With two liberties each, a
  // defender's stone there leaves both with one.
  const auto isDoubleAtari = [&](const Shape& at) {
    return IsReadStone(state, at(1, 0), attacker, libs == 2) &&
           IsReadStone(state, at(0, 1), attacker, libs == 2) && at(1, 1).IsEmpty();
  };
  return AnyOf(StonesOfReadChain(state, chain), [&](Cell stone) {
    return AnyOf(Neighbours(stone), isInAtari) ||
           Shape(state, stone).AnyMatch({I, V, H, R2}, isDoubleAtari);
  });
}

// Slots above `MoveCount` hold the trial stones, so a stone found only at or below it was really
// played.
bool IsTrialStone(const GameState& state, Cell stone) {
  for (int slot = TopSlot(state); slot > state.MoveCount; --slot) {
    if (state.MoveList[slot] == stone) return true;
  }
  return false;
}

// The wall round the chain through `stone` holds. It may have one contact with fewer than `bound`
// liberties, if that is a real stone and in no trouble.
bool HasNoCounterAttack(const GameState& state, Colour attacker, Cell stone, int bound) {
  // Contacts are counted, not stones: one thin wall stone that touches two members of the chain
  // makes 2 and fails the test.
  int thinContacts = 0;
  for (const Cell member : StonesOfReadChain(state, state.ReadChainMap[stone])) {
    for (const Cell wall : Neighbours(member)) {
      if (!IsReadStone(state, wall, attacker, libs < bound)) continue;
      if (IsTroubled(state.PointStatus[wall]) || IsTrialStone(state, wall)) return false;
      ++thinContacts;
    }
  }
  return thinContacts < 2;
}

// The attacker can fill the chain's new liberty, or the chain gains nothing by running there.
bool IsLastExitClosed(const GameState& state, Colour defender, Cell stone, Cell spare) {
  // `spare` is passed over because it is the exit already known; what is sought is the other one.
  const Cell exit = FindFirstLiberty(state, stone, {spare});
  return exit != NoPoint && (CountTrialLibertiesIfPlayed(state, Other(defender), exit) >= 2 ||
                             CountTrialLibertiesIfPlayed(state, defender, exit) <= 2);
}

// The chain has two new liberties: the attacker blocks one, and the chase goes on at the other.
bool CanBlockAgain(GameState& state, Colour defender, Cell stone, Cell spare) {
  // Two liberties are enough for a block on the first line, where the chain has fewer ways round
  // it; elsewhere it takes three.
  const auto canBlock = [&](Cell point) {
    const int liberties = CountTrialLibertiesIfPlayed(state, Other(defender), point);
    return liberties > 2 || (liberties == 2 && LineNumber(point) == 1);
  };
  const auto [first, second] = FindTwoLiberties(state, stone, {spare});
  const bool canBlockFirst = canBlock(first);
  const bool canBlockSecond = canBlock(second);
  // Each call puts two more stones on the board, and the room test in `IsCaughtAfterExchange` ends
  // the recursion. `spare` stays the same all the way down and must still be empty.
  return (canBlockFirst && IsCaughtAfterExchange(state, defender, first, second, spare)) ||
         (canBlockSecond && IsCaughtAfterExchange(state, defender, second, first, spare));
}

}  // namespace

bool IsCaughtInNet(GameState& state, Colour defender, Cell stone, Cell first, Cell second) {
  // For a lone stone with liberties on two adjacent sides, the points next to both are the stone
  // itself and the one diagonal to it. The stone is not empty, which leaves the net point.
  const Cell net = FindCommonNeighbour(state, first, second);
  if (net == NoPoint || HasTrialCounterChance(state, Other(defender), state.ReadChainMap[stone])) {
    return false;
  }
  // One roomy exit does not rule the net out: counts of 4 and 4 stop here, while 4 and 3 are read
  // on.
  if (CountTrialLibertiesIfPlayed(state, defender, first) > 3 &&
      CountTrialLibertiesIfPlayed(state, defender, second) > 3) {
    return false;
  }
  return IsCaughtEitherWay(state, defender, net, first, second);
}

bool IsCaughtAfterExchange(GameState& state, Colour defender, Cell block, Cell push, Cell spare) {
  // Without room for both stones the answer is false, so an unfinished reading counts as an
  // escape.
  if (!AreEmpty(state, block, push, spare) || !HasTrialRoom(state, 2)) return false;
  const Colour attacker = Other(defender);
  const TrialStone blocking(state, attacker, block);
  const TrialMove pushing(state, defender, push);

  // The liberties of the whole chain after the push. Up to two, only wall stones in atari are a
  // worry; with three the chase goes on, so wall stones with two liberties count as thin as well.
  switch (state.ReadLiberties[push]) {
    case 1:
      return HasNoCounterAttack(state, attacker, push, 2);
    case 2:
      return HasNoCounterAttack(state, attacker, push, 2) &&
             IsLastExitClosed(state, defender, push, spare);
    case 3:
      return HasNoCounterAttack(state, attacker, push, 3) &&
             CanBlockAgain(state, defender, push, spare);
    default:
      return false;
  }
}

bool IsCaughtEitherWay(GameState& state, Colour defender, Cell block, Cell first, Cell second) {
  // Each exit is pushed once while the other serves as the spare, so a single working exit saves
  // the chain.
  return IsCaughtAfterExchange(state, defender, block, first, second) &&
         IsCaughtAfterExchange(state, defender, block, second, first);
}

bool IsThreeLibertyChainCaught(GameState& state, Colour defender, Cell stone) {
  const Colour attacker = Other(defender);
  if (!HasNoCounterAttack(state, attacker, stone, 3)) return false;
  // Finds no more than three, so a chain with four or more would pass as one with three. The
  // caller must know the count.
  const auto [first, second, third] = FindThreeLiberties(state, stone);
  if (third == NoPoint) return false;

  const int onFirst = CountTrialLibertiesIfPlayed(state, attacker, first);
  const int onSecond = CountTrialLibertiesIfPlayed(state, attacker, second);
  const int onThird = CountTrialLibertiesIfPlayed(state, attacker, third);
  const auto isSelfAtari = [](int liberties) { return liberties < 2; };
  // One liberty where the attacker would be in atari is tolerated, two are not: counts of 1, 1 and
  // 4 fail here, though a block on the third would have liberties enough.
  if (CountOf(std::array{onFirst, onSecond, onThird}, isSelfAtari) >= 2) return false;

  return (onFirst > 2 && IsCaughtEitherWay(state, defender, first, second, third)) ||
         (onThird > 2 && IsCaughtEitherWay(state, defender, third, first, second)) ||
         (onSecond > 2 && IsCaughtEitherWay(state, defender, second, first, third));
}

}  // namespace marlowin
