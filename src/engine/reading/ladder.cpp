/*
 * Reads a ladder by recursion, one rung at a time. `ReadLadder` places the atari, and `Rung`
 * checks which attacking stones could be taken, lets the defender run, and starts the next rung
 * through `ReadEitherLadder`. Trial stones and board changes belong to local objects, so their
 * scope decides which stones stand while a line is read. Callers first weigh both liberties with
 * `WeighAtaris` and ask `CanStartLadder`. Here true means caught, and a line that cannot be read
 * to its end counts as an escape.
 */
#include "engine/reading/ladder.h"

#include <optional>
#include <variant>

#include "engine/reading/liberties.h"
#include "engine/reading/neighbours.h"
#include "engine/reading/net.h"
#include "engine/reading/trial.h"

namespace marlowin {
namespace {

// `stone`, next to `point`, is of `colour` and joins nothing on its other three sides.
bool IsLoneBeside(const Position& position, Colour colour, Cell point, Cell stone) {
  const auto isFriend = [&](Cell cell) { return position.Board[cell] == colour; };
  return isFriend(stone) && NoneOf(OtherNeighbours(point, stone), isFriend);
}

bool HasLoneNeighbourOfColour(const Position& position, Colour colour, Cell point) {
  return AnyOf(Neighbours(point),
               [&](Cell cell) { return IsLoneBeside(position, colour, point, cell); });
}

// Stones of both colours count here, unlike in the next test.
bool HasNoTrialNeighbourInAtari(const GameState& state, Cell point) {
  return NoneOf(Neighbours(point), [&](Cell cell) { return state.ReadLiberties[cell] == 1; });
}

bool HasAtMostOneLoneTrialAtariNeighbour(const GameState& state, Colour colour, Cell point) {
  const auto isInAtari = [&](Cell cell) { return IsReadStone(state, cell, colour, libs == 1); };
  // With no stone in atari this gives `NoPoint`, which passes. Two in atari fail, even if each
  // stands alone.
  const Cell stone = FirstOf(Neighbours(point), isInAtari);
  return stone == NoPoint ||
         (CountOf(Neighbours(point), isInAtari) == 1 && IsLoneBeside(state, colour, point, stone));
}

// A lone attacking stone touches both liberties.
bool CheckDiagonalLibertyShape(const GameState& state, Colour attacker, Cell first, Cell second) {
  return HasNoTrialNeighbourInAtari(state, first) && HasNoTrialNeighbourInAtari(state, second) &&
         IsEmpty(state, second) && AnyOf(Neighbours(first), [&](Cell stone) {
           return IsLoneBeside(state, attacker, first, stone) &&
                  AreOrthogonalNeighbours(stone, second);
         });
}

// A stone thrown in on one of the two liberties costs the attacker little more than itself.
bool CheckLibertyPairShape(const GameState& state, Colour attacker, Cell first, Cell second) {
  // Liberties that are not adjacent need one stone touching both, so a pair too far apart for that
  // fails.
  if (!AreOrthogonalNeighbours(first, second)) {
    return CheckDiagonalLibertyShape(state, attacker, first, second);
  }
  return HasAtMostOneLoneTrialAtariNeighbour(state, attacker, first) &&
         HasAtMostOneLoneTrialAtariNeighbour(state, attacker, second);
}

bool TouchesReadChain(const GameState& state, Cell cell, ChainId chain) {
  return AnyOf(Neighbours(cell), [&](Cell next) { return state.ReadChainMap[next] == chain; });
}

bool TrialChainsTouch(const GameState& state, ChainId first, ChainId second) {
  return AnyOf(StonesOfReadChain(state, first),
               [&](Cell stone) { return TouchesReadChain(state, stone, second); });
}

// The defender takes one or two attacking stones instead of running.
struct CounterCapture {
  Cell move;
  Cell stone;
  Cell partner;  // `NoPoint` for a lone stone.
};

// One rung of a ladder, from the moment when the attacker has given atari.
class Rung {
 public:
  // The attacker's stone must already stand on `ladder.atari`, as the checks read its liberties
  // and chain.
  Rung(GameState& state, const Ladder& ladder, bool atariCaptured)
      : state_(state),
        ladder_(ladder),
        attacker_(Other(ladder.defender)),
        atariCaptured_(atariCaptured) {}

  bool Catches() {
    // No value means that the attacker must give up, while `NoPoint` means that nothing is exposed
    // and the chase goes on.
    const std::optional<Cell> exposed = FindExposedAttacker();
    if (!exposed) return false;
    const auto outcome = Extend(*exposed);
    // `Extend` only hands back a plan, because the capture is played instead of the extension. By
    // the time it is read here, the extension's trial move has gone out of scope.
    if (const auto* counter = std::get_if<CounterCapture>(&outcome)) return CatchesAfter(*counter);
    return std::get<bool>(outcome);
  }

 private:
  ChainId TargetChain() const { return state_.ReadChainMap[ladder_.target]; }

  // What the attacker would have if it gave the next atari where the defender is about to run.
  int AttackerLibertiesAtExtension() const {
    return CountTrialLibertiesIfPlayed(state_, attacker_, ladder_.extension, ladder_.target);
  }

  // The one attacking stone that the chased chain could take, or `NoPoint`. Nothing at all when the
  // attacker is too thin to go on.
  std::optional<Cell> FindExposedAttacker() const {
    if (state_.ReadLiberties[ladder_.atari] == 1) {
      // The search for exposed stones is skipped, since the run itself makes the capture.
      if (IsTwoStoneSacrifice()) return NoPoint;
      if (!CanAffordSelfAtari()) return std::nullopt;
    }

    Cell exposed = NoPoint;
    for (const Cell stone : ReadStonesNewestFirst(state_)) {
      // The first test keeps a stone that is listed again from counting as a second one. Stones
      // are counted, not chains: two joined stones that could both be taken end the chase.
      if (stone == exposed || !CanBeCounterCaptured(stone)) continue;
      if (exposed != NoPoint || CaptureThreatensMore(stone)) return std::nullopt;
      exposed = stone;
    }
    // The defender can choose between capturing and running here, so the attacker also needs two
    // liberties on the extension.
    if (exposed != NoPoint && FindEmptyNeighbour(state_, exposed) != ladder_.extension &&
        AttackerLibertiesAtExtension() < 2) {
      return std::nullopt;
    }
    return exposed;
  }

  // The extension itself takes the stones that gave atari.
  bool IsTwoStoneSacrifice() const {
    return TouchesReadChain(state_, ladder_.extension, state_.ReadChainMap[ladder_.atari]) &&
           HasLoneNeighbourOfColour(state_, attacker_, ladder_.atari);
  }

  bool CanAffordSelfAtari() const {
    const Cell extension = ladder_.extension;
    // The atari stone has one liberty left, and here that is the extension itself.
    if (AreOrthogonalNeighbours(extension, ladder_.atari)) return true;

    const int liberties = AttackerLibertiesAtExtension();
    // Three or more are enough and fewer than two are not. Exactly two pass only if no diagonal
    // stone of the atari chain shares a neighbour with the extension as `FindCommonNeighbour` sees
    // it.
    if (liberties != 2) return liberties > 2;
    return NoneOf(Diagonals(extension), [&](Cell diagonal) {
      return state_.ReadChainMap[diagonal] == state_.ReadChainMap[ladder_.atari] &&
             FindCommonNeighbour(state_, extension, diagonal) != NoPoint;
    });
  }

  bool CanBeCounterCaptured(Cell stone) const {
    // A stone in atari that touches the empty extension has its last liberty there. Taking it is
    // then the same move as running, which `Extend` reads.
    if (!IsReadStone(state_, stone, attacker_, libs == 1) ||
        !TouchesReadChain(state_, stone, TargetChain()) ||
        (IsEmpty(state_, ladder_.extension) && AreOrthogonalNeighbours(stone, ladder_.extension))) {
      return false;
    }
    if (!HasNoNeighbourOfColour(state_, attacker_, stone)) return true;

    // Taking a lone stone is no use if it is a snap-back.
    const Cell liberty = FindEmptyNeighbour(state_, stone);
    // With no defending stone beside the liberty, the capture counts without further reading.
    // Otherwise it must leave the capturing stone two liberties or more.
    const auto isDefender = [&](Cell cell) { return state_.Board[cell] == ladder_.defender; };
    return NoneOf(Flanks(stone, liberty), isDefender) ||
           CountTrialLibertiesIfPlayed(state_, ladder_.defender, liberty) > 1;
  }

  // The capturing stone would put another part of the attacker's wall in atari.
  bool CaptureThreatensMore(Cell stone) const {
    // A wall chain with two liberties drops to one when the capturing stone fills the other.
    const auto isThinWall = [&](Cell cell) {
      return IsReadStone(state_, cell, attacker_, libs < 3) &&
             TrialChainsTouch(state_, state_.ReadChainMap[cell], TargetChain());
    };
    return AnyOf(Neighbours(stone), [&](Cell liberty) {
      return IsEmpty(state_, liberty) && AnyOf(OtherNeighbours(stone, liberty), isThinWall);
    });
  }

  // The defender runs. Answers whether it is caught, or the capture that it should make instead.
  std::variant<bool, CounterCapture> Extend(Cell exposed) {
    // This stone has to stand until the function returns, because `ChaseOn` reads the next rung on
    // top of it.
    const TrialMove extension(state_, ladder_.defender, ladder_.extension);
    const int liberties = state_.ReadLiberties[ladder_.extension];
    if (liberties > 3) return false;
    if (liberties == 3) {
      return IsThreeLibertyChainCaught(state_, ladder_.defender, ladder_.extension);
    }

    // The run may have taken the exposed stone already, so the board is asked again.
    if (state_.Board[exposed] == attacker_) {
      const Cell partner = FindNeighbourOfColour(state_, attacker_, exposed);
      // With one liberty the defender must capture or be lost. With two it prefers the capture
      // only when a lone atari stone also threatens a second chain; otherwise it runs on.
      if (liberties <= 1 || (exposed == ladder_.atari && partner == NoPoint && IsDoubleAtari())) {
        return PlanCounterCapture(exposed, partner);
      }
    }
    return liberties <= 1 || ChaseOn();
  }

  bool IsDoubleAtari() const {
    return AnyOf(Neighbours(ladder_.atari), [&](Cell cell) {
      return IsReadStone(state_, cell, ladder_.defender, libs == 1) &&
             state_.ReadChainMap[cell] != TargetChain();
    });
  }

  // A capture that starts a ko, or that lies too far off to be read, counts as an escape.
  std::variant<bool, CounterCapture> PlanCounterCapture(Cell stone, Cell partner) const {
    // The last liberty of a pair may lie beside either stone. If neither touches it, the chain is
    // larger and the reading stops.
    Cell move = FindEmptyNeighbour(state_, stone);
    if (move == NoPoint && partner != NoPoint) move = FindEmptyNeighbour(state_, partner);
    if (move == NoPoint || state_.ChainMap[move] == KoBan ||
        (atariCaptured_ && IsSurroundedBy(state_, attacker_, move))) {
      return false;
    }
    return CounterCapture{move, stone, partner};
  }

  // The captured stones are lifted by hand before the capturing stone is placed. The chased chain
  // can then run to the vacated point when the attacker plays on the extension. Only after the
  // loss of two stones is the reverse tried, with the attacker playing back on the first one's
  // point.
  bool CatchesAfter(const CounterCapture& counter) {
    const BoardChange taken(state_, Empty, counter.stone);
    std::optional<BoardChange> partnerTaken;
    if (counter.partner != NoPoint) partnerTaken.emplace(state_, Empty, counter.partner);
    const TrialStone capture(state_, ladder_.defender, counter.move);

    const auto catches = [&](Cell atari, Cell extension) {
      return ReadLadder(state_, {ladder_.defender, ladder_.target, atari, extension});
    };
    return catches(ladder_.extension, counter.stone) ||
           (partnerTaken && catches(counter.stone, ladder_.extension));
  }

  // Reached only when the extended chain has exactly two liberties, which `FindTwoLiberties`
  // relies on. Without an affordable atari neither the net nor the ladder is tried.
  bool ChaseOn() {
    const auto [first, second] = FindTwoLiberties(state_, ladder_.extension);
    const LadderStart next = WeighAtaris(state_, ladder_.defender, ladder_.target, first, second);
    return CanStartLadder(state_, next) &&
           (IsCaughtInNet(state_, ladder_.defender, ladder_.extension, first, second) ||
            ReadEitherLadder(state_, next));
  }

  GameState& state_;
  Ladder ladder_;
  Colour attacker_;
  // Whether the atari stone itself took something, which makes a recapture on a surrounded point a
  // ko.
  bool atariCaptured_;
};

}  // namespace

bool ReadLadder(GameState& state, const Ladder& ladder) {
  // A rung holds at most two trial stones at once: the atari, and either the extension or the
  // counter-capture. Running out of room ends the recursion and answers that the chain escapes.
  if (!HasTrialRoom(state, 2) || ladder.atari == NoPoint || ladder.extension == NoPoint) {
    return false;
  }
  // It has to be a named object, so that the stone stays on the board while `Catches` reads on.
  const TrialMove atari(state, Other(ladder.defender), ladder.atari);
  return Rung(state, ladder, atari.Captured() > 0).Catches();
}

// The counts hold for the present position only, so they must be taken again after each extension.
LadderStart WeighAtaris(const GameState& state, Colour defender, Cell target, Cell first,
                        Cell second) {
  return {.defender = defender,
          .target = target,
          .first = first,
          .second = second,
          .attackerOnFirst = CountTrialLibertiesIfPlayed(state, Other(defender), first),
          .attackerOnSecond = CountTrialLibertiesIfPlayed(state, Other(defender), second)};
}

bool CanStartLadder(const GameState& state, const LadderStart& start) {
  // Liberties of 2 and 0 pass at once, 1 and 1 depend on the shape, and 1 and 0 fail.
  return start.HasSafeAtari() ||
         (start.attackerOnFirst == 1 && start.attackerOnSecond == 1 &&
          CheckLibertyPairShape(state, Other(start.defender), start.first, start.second));
}

bool ReadEitherLadder(GameState& state, const LadderStart& start) {
  const auto catches = [&](Cell atari, Cell extension) {
    return ReadLadder(state, {start.defender, start.target, atari, extension});
  };
  // A count of 1 is still tried, even beside a safe atari; the rung then decides whether the
  // attacker can afford it.
  return (start.attackerOnSecond != 0 && catches(start.second, start.first)) ||
         (start.attackerOnFirst != 0 && catches(start.first, start.second));
}

}  // namespace marlowin
