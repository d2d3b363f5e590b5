#include "engine/search/tactics/two_liberty_attack.h"

#include "engine/reading/chain_relations.h"
#include "engine/search/tactics/attack_shapes.h"
#include "engine/search/tactics/chain_view.h"
#include "engine/search/tactics/reasons.h"
#include "engine/search/tactics/shut_in.h"
#include "engine/search/tactics/throw_ins.h"
#include "engine/search/tactics/two_liberty_prospects.h"

namespace marlowin::tactics {
namespace {

// The mover fills one liberty, and the chain runs at the other.
struct Attempt {
  Liberty atari;
  Liberty escape;
};

// The two liberties are neighbours, and the chain can only take a stone thrown in on one by filling
// the other: a snap-back.
bool IsSnapBack(const Attempt& attempt) {
  const auto& [atari, escape] = attempt;
  return escape.room == 1 && atari.IsSelfAtari() && !HasAttackerBeside(atari) &&
         AreOrthogonalNeighbours(atari, escape);
}

// The attack on one chain. Each `Try` answers whether it has settled the matter.
class Attack {
 public:
  Attack(const Anchor& chain, const Liberty& tight, const Liberty& wide)
      : chain_(chain), tight_(tight), wide_(wide), isLost_(IsLostAlready()) {}

  void Post() const {
    if (TryDirectCapture() || EitherWay(&Attack::TryLadder) || IsEdgeStoneWithStrongFriend()) {
      return;
    }
    if (EitherWay(&Attack::TrySnapBack) || TrySavingOwnNeighbour()) return;
    if (TrySqueeze(FromTightSide()) || TrySqueeze(FromWideSide())) return;
    EitherWay(&Attack::TrySacrifice);
  }

 private:
  Attempt FromWideSide() const { return {.atari = wide_, .escape = tight_}; }
  Attempt FromTightSide() const { return {.atari = tight_, .escape = wide_}; }

  // Driving the chain to where it has less room is tried first.
  bool EitherWay(bool (Attack::*attempt)(const Attempt&) const) const {
    return (this->*attempt)(FromWideSide()) || (this->*attempt)(FromTightSide());
  }

  bool IsLostAlready() const;
  bool IsEdgeStoneWithStrongFriend() const;
  bool TryDirectCapture() const;
  bool TryLadder(const Attempt& attempt) const;
  bool TrySnapBack(const Attempt& attempt) const;
  bool TrySavingOwnNeighbour() const;
  bool TrySqueeze(const Attempt& attempt) const;
  bool TrySacrifice(const Attempt& attempt) const;

  void RecordAttack(Cell point) const { chain_.State().AtariLiberty[chain_.Chain()] = point; }
  void Mark() const {
    SetChainCode(chain_.State(), chain_.Chain(), isLost_ ? JudgedLost : UnderAttack);
  }
  void MarkAttack(Cell point) const {
    RecordAttack(point);
    Mark();
  }
  void Propose(Cell point, int extra = 0) const {
    chain_.Post(point, chain_.Stake() + extra, reason::TwoLibertyAttack);
  }
  int LinkThreat() const { return HasLinkableDiagonalFriend(chain_) ? 1 : 0; }
  int CounterThreat() const { return ScoreDoubleTwoLibertyNeighbours(chain_); }

  const Anchor chain_;
  const Liberty tight_;  // Where the chain gains less by extending.
  const Liberty wide_;
  const bool isLost_;
};

// An enclosed chain without eyes dies unaided if it is small and pressed to the edge, or if it has
// no counterplay and its owner has played elsewhere.
bool Attack::IsLostAlready() const {
  if (!chain_.IsEnclosed() || chain_.GroupEyeDigit() > OneEye) return false;
  if (wide_.room < 3 && chain_.Size() < 5 && tight_.Line() + wide_.Line() < 4) return true;
  return !chain_.SharesChainWith(chain_.State().LastMove()) &&
         (IsCornerTwoTwoShapeLiberty(tight_) || IsCornerTwoTwoShapeLiberty(wide_) ||
          IsHelpless(chain_));
}

bool Attack::IsEdgeStoneWithStrongFriend() const {
  return chain_.Size() == 1 && chain_.Line() == 1 &&
         AnyOf(chain_.Diagonals(), [](const Point& stone) { return stone.IsOwn(libs > 2); });
}

// A chain that cannot get a third liberty needs no reading. The capture that also keeps its group
// from connecting is best; then a snap-back, a net, and a plain atari.
bool Attack::TryDirectCapture() const {
  const auto needsEyes = [](const Point& stone) {
    return stone.IsOther() && stone.GroupEyeDigit() < TwoEyes;
  };
  if (isLost_ || chain_.HasAtariNeighbour() ||
      (chain_.Size() == 1 && NoneOf(chain_.Neighbours(), needsEyes))) {
    return false;
  }

  const bool isShortBothWays = wide_.room < 3;
  if (isShortBothWays) {
    const Point wayOut = FindNeighbourOfEither(tight_, wide_, IsConnectionPoint);
    if (wayOut.Line() > 1 && wayOut.IsFree()) Propose(wayOut);
  }

  const auto capture = [&](Cell point, int urgency) {
    MarkAttack(point);
    Propose(point, LinkThreat() + urgency);
    return true;
  };
  const std::array attempts = {FromWideSide(), FromTightSide()};
  for (const auto& [atari, escape] : attempts) {
    if (escape.room < 3 && atari.IsFree() && IsConnectionPoint(atari)) {
      return capture(atari, CounterThreat());
    }
  }
  for (const Attempt& attempt : attempts) {
    if (IsSnapBack(attempt)) return capture(attempt.atari, 0);
  }
  const Cell net = isShortBothWays ? FindCommonNeighbour(chain_.State(), tight_, wide_) : NoPoint;
  if (net != NoPoint) return capture(net, CounterThreat());
  for (const auto& [atari, escape] : attempts) {
    if (escape.room < 3 && atari.IsFree()) return capture(atari, CounterThreat());
  }
  return false;
}

bool Attack::TryLadder(const Attempt& attempt) const {
  const auto& [atari, escape] = attempt;
  if (escape.room > 3 || !atari.IsFree()) return false;
  if (escape.room > 1 && !IsCaughtInLadder(chain_, atari, escape)) return false;

  RecordAttack(atari);
  if (chain_.GroupEyeDigit() <= OneEye || chain_.Size() < 4) Mark();
  if (isLost_) return true;

  if (const Cell wedge = FindWedgeDiagonal(chain_); wedge != NoPoint) {
    Propose(wedge, atari == wide_ ? 2 : 0);
    return true;
  }
  if (atari.room < 4 && IsEnclosed(chain_.GroupMarkSnapshot()) && chain_.Size() < 5) {
    if (const Cell block = FindEdgeHaneOrExtension(atari); block != NoPoint) Propose(block, 2);
  }
  if (!IsChainShutIn(chain_, 3)) Propose(atari, 2 * LinkThreat() + CounterThreat());
  return true;
}

bool Attack::TrySnapBack(const Attempt& attempt) const {
  if (chain_.Size() == 1 || !IsSnapBack(attempt)) return false;
  MarkAttack(attempt.atari);
  if (!isLost_) Propose(attempt.atari);
  return true;
}

// Neither liberty can be filled yet, so the wall must not fall meanwhile.
bool Attack::TrySavingOwnNeighbour() const {
  const GameState& state = chain_.State();
  const auto isClosed = [&](const Point& liberty) {
    return liberty.IsSelfAtari() && HasNoNeighbourInAtari(state, liberty);
  };
  if (!isClosed(tight_) || !isClosed(wide_)) return false;
  const ChainId wall = FindCapturableNeighbour(state, chain_.Other(), chain_.Chain());
  if (wall == 0) return false;

  const Cell escape = state.AtariLiberty[wall];
  if (state.EscapeLiberties[wall] != 0 && IsFree(state, escape)) Propose(escape);
  return true;
}

bool Attack::TrySqueeze(const Attempt& attempt) const {
  const auto& [throwIn, escape] = attempt;
  if (escape.room > 2 || !throwIn.IsSelfAtari() || !escape.IsFree() || HasAttackerBeside(throwIn) ||
      !TestNetShape(chain_.State(), throwIn)) {
    return false;
  }
  MarkAttack(throwIn);
  const bool isTrifle =
      chain_.Size() == 2 && chain_.Bonus() == 0 && !throwIn.IsTerritory() && !escape.IsTerritory();
  if (!isTrifle && !isLost_) Propose(throwIn);
  return true;
}

bool Attack::TrySacrifice(const Attempt& attempt) const {
  const auto& [throwIn, escape] = attempt;
  if (!throwIn.IsSelfAtari()) return false;
  const std::optional<Cell> reply = FindSacrificeReply(chain_, throwIn, escape);
  if (!reply) return false;

  if (DoesSacrificeCatch(chain_, throwIn, escape, *reply)) {
    MarkAttack(throwIn);
    if (!isLost_ && !IsChainShutIn(chain_, 3)) Propose(throwIn, LinkThreat());
  }
  return true;
}

// One liberty is suicide for the mover and the other self-atari, but neither helps the chain.
Cell FindNetMoveAtMarkedPoints(const Anchor& chain, const Point& first, const Point& second) {
  const auto [closed, open] =
      first.Mark() == IllegalPoint ? std::array{first, second} : std::array{second, first};
  const bool fits = closed.Mark() == IllegalPoint && open.IsSelfAtari() &&
                    closed.LibertiesIfOwn() == 2 && open.LibertiesIfOwn() == 2;
  return fits ? FindApproachMove(chain, closed, open) : NoPoint;
}

bool CanFillEither(const Point& first, const Point& second) {
  return first.IsFree() || second.IsFree() ||
         (first.IsSelfAtari() && second.IsSelfAtari() &&
          IsMarkedLibertyPairPlayable(first, second));
}

}  // namespace

void PostAttackTwoLibertyChain(const Anchor& chain) {
  const Point first = chain.TwoLibA();
  const Point second = chain.TwoLibB();

  if (chain.Size() == 1) {
    if (!HasEmptyDiagonal(chain) &&
        (first.Mark() == IllegalPoint || second.Mark() == IllegalPoint)) {
      return;
    }
    // The analysis has counted it as captured already, for the eye that it will leave.
    if (first.KeyPoint() == key::EyeCapture || second.KeyPoint() == key::EyeCapture) {
      chain.State().PointStatus[chain] = JudgedLost;
      return;
    }
  }
  if (!chain.HasAtariNeighbour()) {
    const Point approach = chain.At(FindNetMoveAtMarkedPoints(chain, first, second));
    if (approach.IsFree()) return chain.Post(approach, chain.Stake(), reason::TwoLibertyAttack);
  }
  if (!CanFillEither(first, second) || CanEscapeByCounterCapture(chain)) return;

  Liberty tight{first, DefenderRoom(first)};
  Liberty wide{second, DefenderRoom(second)};
  if (tight.room > wide.room) std::swap(tight, wide);
  Attack(chain, tight, wide).Post();
}

}  // namespace marlowin::tactics
