#include "engine/search/tactics/two_liberty_defence.h"

#include "engine/reading/capture.h"
#include "engine/reading/chain_relations.h"
#include "engine/reading/sequences.h"
#include "engine/reading/trial.h"
#include "engine/search/tactics/chain_view.h"
#include "engine/search/tactics/defence_points.h"
#include "engine/search/tactics/reasons.h"
#include "engine/search/tactics/shape_defence.h"
#include "engine/search/tactics/shut_in.h"
#include "engine/search/tactics/two_liberty_prospects.h"

namespace marlowin::tactics {
namespace {

// A liberty as both sides would find it.
struct ContestedLiberty : Liberty {
  explicit ContestedLiberty(const Point& point)
      : Liberty{point, DefenderRoom(point)}, attackerRoom(AttackerRoom(point)) {}

  // The attacker is not in atari here, or captures.
  bool CanBeFilled() const {
    return attackerRoom > 1 || !HasNoNeighbourOfColourInAtari(State(), Own(), *this);
  }

  int attackerRoom;
};

// A group of one stone, with every diagonal taken.
bool IsWalledInStone(const Point& stone) {
  return stone.GroupSize() == 1 && !HasEmptyDiagonal(stone);
}

// The defence of one chain against the atari that would catch it.
class Defence {
 public:
  Defence(const Anchor& chain, const ContestedLiberty& tight, const ContestedLiberty& wide,
          bool isAtariOnWide)
      : chain_(chain),
        tight_(tight),
        wide_(wide),
        atari_(isAtariOnWide ? wide : tight),
        escape_(isAtariOnWide ? tight : wide),
        status_(chain.Status()) {}

  void Post() const;

 private:
  Point FindWayOut() const;
  bool HasDiagonalLink() const;
  bool IsTrifleOnEdge() const;
  void ProposeCounterAttacks(const LadderBreaker& breaker, const Point& wayOut) const;
  void ProposeIndirectDefences(const LadderBreaker& breaker) const;
  bool BreaksLadder(Cell move) const;
  void ProposeExtensions(const LadderBreaker& breaker) const;
  Cell FindBetterExtension() const;

  // Answers whether there was a point to post.
  bool Propose(Cell point, int extra = 0) const {
    if (point == NoPoint) return false;
    chain_.Post(point, chain_.Stake() + extra, reason::TwoLibertyDefence);
    return true;
  }

  const Anchor& chain_;
  const ContestedLiberty& tight_;  // Where the chain gains less by extending.
  const ContestedLiberty& wide_;
  const ContestedLiberty& atari_;  // One of those two, and the other.
  const ContestedLiberty& escape_;
  const int status_;  // Of the chain's group, before the chain is marked.
};

void Defence::Post() const {
  GameState& state = chain_.State();
  const Point wayOut = FindWayOut();
  const bool isLinked = HasDiagonalLink();

  state.AtariLiberty[chain_.Chain()] = atari_;
  if (wayOut == NoPoint && IsEnclosedWithFewerThan(EyeAndAHalf, chain_) && IsHelpless(chain_)) {
    SetChainCode(state, chain_.Chain(), JudgedLost);
    return;
  }
  if (escape_.attackerRoom == 0 && IsWalledInStone(chain_)) {
    state.PointStatus[chain_] = UnderAttack;
    return;
  }
  const LadderBreaker breaker = FindLadderBreakingCapture(chain_, atari_, escape_);
  SetChainCode(state, chain_.Chain(), UnderAttack);
  if ((wayOut == NoPoint && IsTrifleOnEdge()) || (!isLinked && IsChainShutIn(chain_, 3))) return;

  if (IsCounterThreatExtension(escape_)) {
    Propose(escape_, 2);
    return;
  }
  ProposeCounterAttacks(breaker, wayOut);
  if (AreLibertiesOnOpenSecondLine(tight_, wide_) ||
      IsCapturedAfterPlay(state, chain_.Own(), atari_)) {
    ProposeIndirectDefences(breaker);
  } else {
    ProposeExtensions(breaker);
  }
}

// A point at the chain where its hemmed-in group connects, or else a jump out.
Point Defence::FindWayOut() const {
  if (chain_.IsHemmedIn()) {
    Point link = chain_.At(FirstOf(std::array<Point, 2>{tight_, wide_}, IsConnectionPoint));
    if (link == NoPoint) link = FindNeighbourOfEither(wide_, tight_, IsConnectionPoint);
    const auto isTroubled = [](const Point& stone) { return stone.IsTroubled(); };
    if (link != NoPoint && NoneOf(link.Neighbours(), isTroubled)) return link;
  }
  const Cell jump = FindExtensionBesideWeakStone(tight_);
  return chain_.At(jump != NoPoint ? jump : FindExtensionBesideWeakStone(wide_));
}

// Its group goes on across a diagonal, or it stands at the border of a weak opposing group.
bool Defence::HasDiagonalLink() const {
  const auto diagonals = chain_.Diagonals();
  const auto isInGroup = [&](const Point& point) { return point.Status() == status_; };
  const auto isAttackersBorder = [](const Point& point) {
    return point.KeyPoint() == key::SideMark(point.Other());
  };
  const auto isWeakAttacker = [](const Point& point) {
    return point.IsOther() && LacksEyes(point);
  };
  return AnyOf(diagonals, isInGroup) ||
         (AnyOf(diagonals, isAttackersBorder) && AnyOf(diagonals, isWeakAttacker));
}

// One first-line stone that is awkward to attack and closes no territory.
bool Defence::IsTrifleOnEdge() const {
  return chain_.Size() == 1 && chain_.Line() == 1 &&
         (tight_.attackerRoom < 2 || wide_.attackerRoom < 2) &&
         (!tight_.IsTerritory() || !wide_.IsTerritory());
}

void Defence::ProposeCounterAttacks(const LadderBreaker& breaker, const Point& wayOut) const {
  const auto isCaughtFromEscape = [&](const Point& stone) {
    return stone.IsOther() && stone.Status() == UnderAttack && stone.AtariLiberty() == escape_;
  };
  if (!breaker.isReserve) Propose(breaker.point);
  if (escape_ == tight_ && escape_.IsFree() && AnyOf(escape_.Neighbours(), isCaughtFromEscape)) {
    Propose(escape_);
  }
  if (wayOut.IsFree()) Propose(wayOut);
  if (atari_.attackerRoom == 1 && escape_.attackerRoom < 3) Propose(FindShorteningPoint(escape_));
}

// Taking the attacker's point first would not help.
void Defence::ProposeIndirectDefences(const LadderBreaker& breaker) const {
  GameState& state = chain_.State();
  if (escape_.attackerRoom == 0 && escape_.room == 2 &&
      Propose(FindNeighbourChainExtension(chain_, escape_))) {
    return;
  }
  if (!IsCapturedAfterPlay(state, chain_.Own(), escape_)) Propose(escape_);
  if (breaker.isReserve && Propose(breaker.point)) return;

  const Point strong = FindNeighbourOfEither(tight_, wide_, [&](const Point& stone) {
    return stone.Status() == status_ && stone.Liberties() > 2;
  });
  if (strong != NoPoint && Propose(FindConnectionFromStrongNeighbour(strong))) return;

  const Cell diagonalMove = FindCommonNeighbour(state, tight_, wide_);
  if (IsFree(state, diagonalMove) && BreaksLadder(diagonalMove)) Propose(diagonalMove);
}

bool Defence::BreaksLadder(Cell move) const {
  const TrialStone defence(chain_.State(), chain_.Own(), move);
  return !IsCaughtInLadder(chain_, atari_, escape_);
}

// Taking the attacker's point first is safe.
void Defence::ProposeExtensions(const LadderBreaker& breaker) const {
  if (escape_ == tight_ && escape_.room > 2 && escape_.attackerRoom > 1 &&
      IsLibertyFlankedByAttacker(chain_, escape_) &&
      IsCapturedAfterOpponentStone(chain_.State(), chain_.Other(), escape_, atari_)) {
    Propose(escape_, 2);
  }
  if (!Propose(FindBetterExtension(), 2)) Propose(atari_);
  if (breaker.isReserve && atari_.room == 3 && atari_.Line() == 1) Propose(breaker.point, 1);
}

Cell Defence::FindBetterExtension() const {
  if (const Cell shape = FindShapeDefencePoint(chain_, atari_); shape != NoPoint) return shape;
  const bool canLeaveOpen =
      atari_.attackerRoom == 2 &&
      HasNoNeighbourOfColourInAtari(chain_.State(), chain_.Own(), escape_) &&
      (escape_.attackerRoom < 2 || !IsLibertyFlankedByAttacker(chain_, escape_));
  return canLeaveOpen ? FindOpenExtensionBeside(chain_, atari_) : NoPoint;
}

// A stone or two that have crept into a corner which the opponent holds.
//   | . . .
//   | . . X
//   | @ X
bool IsCornerSacrifice(const Point& chain) {
  return chain.Size() < 3 && AnyOf(AllViews(chain), [](const Shape& at) {
           return at.X() == FirstLine && at.Y() == ThirdLine && at.AreOther({{1, 0}, {2, -1}});
         });
}

// The liberty is an eye, and the stone that would make it false cannot get out of atari.
bool IsSecuredEye(const Point& chain, const Point& liberty) {
  return liberty.Mark() == EyePoint && AnyOf(AllViews(liberty), [&](const Shape& at) {
           return at(1, 0).SharesChainWith(chain) && at(1, 1).InAtari() &&
                  at(1, 1).EscapeLiberties() == 0;
         });
}

bool NeedsNoDefence(const Anchor& chain) {
  const Point first = chain.TwoLibA();
  const Point second = chain.TwoLibB();
  return first.Mark() == CaptureBackTrap || second.Mark() == CaptureBackTrap ||
         IsCornerSacrifice(chain) || CanEscapeByCounterCapture(chain) ||
         (IsWalledInStone(chain) && first.Mark() == EyePoint && second.Mark() == EyePoint) ||
         IsSecuredEye(chain, first) || IsSecuredEye(chain, second);
}

// A first-line stone crawls under a one-eyed group towards a safe friend.
//   | . O
//   | * X
//   | @
Cell FindCrawlToFriend(const Point& stone) {
  if (stone.Size() != 1) return NoPoint;
  for (const Shape at : AllViews(stone)) {
    const Point victim = at(1, -1);
    const Point ally = at(1, -2);
    if (at.X() == FirstLine && at(0, -1).IsFree() && at(0, -2).IsEmpty() && victim.IsOther() &&
        victim.IsEnclosed() && victim.GroupEyeDigit() == OneEye && ally.IsOwn() &&
        (ally.Liberties() > 4 || ally.Status() < Enclosed || ally.GroupEyeDigit() > OneEye)) {
      return at(0, -1);
    }
  }
  return NoPoint;
}

// A false eye must be filled now if, after one approach move, filling it would be too late.
Cell FindDefenceAtMarkedLiberty(const Anchor& chain, const ContestedLiberty& tight,
                                const ContestedLiberty& wide) {
  const auto mustFill = [&](const Point& eye, const ContestedLiberty& open) {
    return open.attackerRoom == 1 && eye.Mark() == EyePoint && IsLastingFalseEye(eye) &&
           !ChainTouches(chain, IsMarkedAttacker) && FindApproachMove(chain, eye, open) != NoPoint;
  };
  if (mustFill(tight, wide)) return tight;
  return mustFill(wide, tight) ? wide : NoPoint;
}

// A stone thrown in here would be taken, and leave the chain with liberties to spare.
bool CanAbsorbThrowIn(GameState& state, const ContestedLiberty& liberty) {
  if (liberty.attackerRoom != 1) return false;
  for (const Shape at : Shape(liberty).Copies(D, R3, I, H)) {
    if (!at(1, 0).IsEmpty()) continue;
    const BoardChange connection(state, at.Own(), liberty);
    return at(1, 0).LibertiesIfOwn() > 3;
  }
  return false;
}

bool CanBeAttacked(GameState& state, const ContestedLiberty& tight, const ContestedLiberty& wide) {
  const bool hasAtari = tight.CanBeFilled() || wide.CanBeFilled() ||
                        (tight.attackerRoom == 1 && wide.attackerRoom == 1 &&
                         IsMarkedLibertyPairPlayable(tight, wide));
  return hasAtari && !CanAbsorbThrowIn(state, tight) && !CanAbsorbThrowIn(state, wide);
}

bool IsInDanger(const Anchor& chain, const ContestedLiberty& atari, const Liberty& escape) {
  if (atari.attackerRoom == 0) return false;
  return (escape.room < 3 && atari.CanBeFilled() && !chain.HasAtariNeighbour()) ||
         IsCaughtInLadder(chain, atari, escape);
}

// With equal room, the first line is the worse way to run.
bool IsTighter(const Liberty& liberty, const Liberty& than) {
  return liberty.room != than.room ? liberty.room < than.room
                                   : liberty.Line() == 1 && than.Line() != 1;
}

}  // namespace

void PostDefendTwoLibertyChain(const Anchor& chain) {
  if (NeedsNoDefence(chain)) return;
  if (const Cell crawl = FindCrawlToFriend(chain); crawl != NoPoint) {
    return chain.Post(crawl, chain.Stake(), reason::TwoLibertyDefence);
  }

  ContestedLiberty tight(chain.TwoLibA());
  ContestedLiberty wide(chain.TwoLibB());
  if (IsTighter(wide, tight)) std::swap(tight, wide);

  // Extending either way leaves two liberties, and no attacker is in atari to take: the one
  // defence here is filling a false eye in time, or none.
  if (tight.room == 2 && wide.room == 2 && !chain.HasAtariNeighbour()) {
    const Cell eye = FindDefenceAtMarkedLiberty(chain, tight, wide);
    if (eye != NoPoint) chain.Post(eye, chain.Stake(), reason::TwoLibertyDefence);
    return;
  }
  if (!CanBeAttacked(chain.State(), tight, wide)) return;

  const bool isAtariOnWide = IsInDanger(chain, wide, tight);
  if (isAtariOnWide || IsInDanger(chain, tight, wide)) {
    Defence(chain, tight, wide, isAtariOnWide).Post();
  }
}

}  // namespace marlowin::tactics
