#include "engine/rules2to4/three_liberty_jumps.h"

#include "engine/reading/capture.h"
#include "engine/reading/chain_relations.h"
#include "engine/reading/ladder.h"
#include "engine/reading/sequences.h"
#include "engine/reading/trial.h"

namespace marlowin::rules2to4 {
namespace {

// The attacker attaches across a knight's move at a and is blocked at b. Then a ladder catches the
// anchor, or the cut at c catches its partner.
//   @ a
//   c b O
bool ReadAtariAndLadder(GameState& state, const Shape& at) {
  const Point cut = at(0, 1);
  const Point partner = at(2, 1);
  const Cell behind = FindFirstLiberty(state, at, {cut, at(1, 0)});
  if (behind == NoPoint) return false;
  const bool canAtariBehind = CountLibertiesIfPlayedWithCaptures(state, at.Other(), behind) > 1;

  const TrialStone attachment(state, at.Other(), at(1, 0));
  const TrialStone block(state, at.Own(), at(1, 1));
  const auto ladderWorks = [&](Cell atari, Cell extension) {
    return ReadLadder(state,
                      {.defender = at.Own(), .target = at, .atari = atari, .extension = extension});
  };
  if (ladderWorks(cut, behind) || (canAtariBehind && ladderWorks(behind, cut))) return true;
  if (partner.Liberties() != 3) return false;

  const TrialStone cutter(state, at.Other(), cut);
  return IsChainCapturedAfterMove(state, at.Own(), partner);
}

// What a cut in the anchor's jump would leave it: an atari on a short chain diagonal to its own.
Cell ReadAtariOnTwoLibertyNeighbour(const Anchor& anchor, Cell side, Cell gap) {
  const Filler first(anchor.State(), side);
  const Filler second(anchor.State(), gap);
  return FindAtariOnTwoLibertyNeighbour(anchor.State(), anchor.Other(), anchor.Own(),
                                        anchor.Chain());
}

// A stone on `point` gives atari to a friend of the anchor's, and no capture by the anchor's chain
// would free that friend.
bool HasTwoLibertyNeighbour(const Shape& point, Cell anchor) {
  const auto offersCapture = [&](const Shape& at) {
    return at(1, 1).InAtari() && !at(1, 1).IsKoStone() && at(0, 1).SharesChainWith(anchor);
  };
  return point.AnyMatch({I, H, D, R3}, [&](const Shape& at) {
    return at(1, 0).IsOwn(libs == 2) && !offersCapture(at) && !offersCapture(at.FlipY());
  });
}

// An enemy stone on the anchor's liberty `behind` threatens another chain as well.
bool IsDoubleAttack(GameState& state, const Shape& behind, Cell anchor) {
  const int liberties = behind.LibertiesIfOther();
  if (liberties > 1 && HasTwoLibertyNeighbour(behind, anchor)) return true;
  if (liberties < 3) return false;

  const Cell neighbour = FindNeighbour(behind, [&](const Point& next) {
    return next.IsOwn(libs == 3) && !next.SharesChainWith(anchor);
  });
  return neighbour != NoPoint &&
         IsChainCapturedAfterOpponentStone(state, behind.Own(), behind, neighbour);
}

// After the push and the block, the cut on the partner's side catches the partner.
bool IsPartnerLostToCut(GameState& state, const Shape& at) {
  const Point partner = at(2, 0);
  const TrialStone push(state, at.Other(), at(1, 0));
  if (at(2, -1).LibertiesIfOther() < 3) return false;
  if (partner.Liberties() != 4) return partner.Liberties() == 3;

  const TrialStone block(state, at.Own(), at(1, -1));
  const TrialStone cut(state, at.Other(), at(2, -1));
  return IsChainCapturedAfterMove(state, at.Own(), partner);
}

// The attacker pushes through a one-point jump at a and is blocked at b. One of the cuts at c and d
// then wins something.
//   c b d
//   @ a O
//     X
bool ReadBlockThenCapture(GameState& state, const Shape& at) {
  const Point push = at(1, 0);
  const Point block = at(1, -1);
  const Point cut = at(0, -1);
  const int blockLiberties = block.LibertiesIfOwn();
  if (blockLiberties < 3) return true;

  const Cell behind = FindFirstLiberty(state, at, {cut, push});
  if (behind == NoPoint) return false;
  if (IsDoubleAttack(state, at.From(behind), at)) return true;
  if (cut.LibertiesIfOther() < 3) return false;

  return IsCapturedAfterThreeStones(state, at.Own(), push, block, cut, behind) ||
         IsCapturedAfterThreeStones(state, at.Own(), push, behind, cut, block) ||
         (blockLiberties == 4 && IsPartnerLostToCut(state, at));
}

// The attacker could play on the point: it has room there, a friend, or something to take.
bool IsOpenOrAtariNeighbourhood(const Point& point) {
  return AnyOf(point.Neighbours(), [](const Point& next) {
    return next.IsEmpty() || next.IsOther() || next.InAtari();
  });
}

// The chain has neither a troubled short enemy to attack nor a liberty that cannot be filled.
bool ChainHasNoWeakContact(const Point& stone) {
  return !ChainTouches(stone, [](const Point& next) {
    if (next.IsEmpty()) return !IsOpenOrAtariNeighbourhood(next);
    return next.IsOther(libs < 3) && next.IsTroubled();
  });
}

// The far stone of a third-line jump, at (0, 2), is under pressure from the centre.
bool IsJumpPressed(const Shape& at) {
  const Point above = at(1, 1);
  const int liberties = at(0, 2).Liberties();
  if (above.IsOther() || at.AreOther({{2, 1}, {1, 2}})) return true;
  if (above.IsOwn()) return above.Liberties() == 2 && liberties == 2;
  if (liberties == 3) return at(2, 1).IsOther();
  return liberties == 4 && at.AreEmpty({{-1, 3}, {-2, 3}}) && above.LibertiesIfOwn() == 3;
}

}  // namespace

// A knight's move with a strong enemy nearby can be cut from a. The defender thickens it at b.
//     .
//   @ a .
//   . b O
//   X
void GuardKnightsMoveAgainstLadder(const Anchor& anchor) {
  const auto lacksEyes = [](const Point& next) {
    return next.IsOther() && next.GroupEyeDigit() < TwoEyes;
  };
  if (anchor.State().MoveCount <= 5 && NoneOf(anchor.Neighbours(), lacksEyes)) return;

  const auto hasSupport = [](const Shape& at) {
    return at(0, 2).IsOther(libs > 3) ||
           (!at(-1, 1).IsOwn() && at(-1, 2).IsOther(libs > 3) && at(1, 2).IsOther(libs > 3));
  };
  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (at(2, 1).IsOwn() && at.AreFree({{1, 0}, {1, -1}, {1, 1}}) &&
        at.AreEmpty({{2, 0}, {0, 1}}) && hasSupport(at) && ReadAtariAndLadder(anchor.State(), at)) {
      anchor.Post(anchor.IsMovers() ? at(1, 1) : at(1, 0), 5, Reason{329});
    }
  }
}

// A push into a knight's move cannot be blocked, from either of its sides.
//     X            @ .
//   @ *            O * O
//   . . O            X
//     .
void GuardKnightsMoveAgainstCut(const Anchor& anchor) {
  GameState& state = anchor.State();
  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (!at(2, 1).IsOwn(libs > 1) || !at.AreFree({{1, 0}, {1, 1}}) || at(2, 0).IsOther()) continue;

    if (at.AreEmpty({{0, 1}, {1, 2}}) && at(1, -1).IsOther(libs > 2) &&
        IsChainCapturedAfterExchange(state, at.Own(), at(1, 0), at(1, 1), anchor)) {
      anchor.Post(at(1, 0), anchor.Size(), Reason{301});
    }
    if (at(0, 1).IsOwn() && at(1, 2).IsOther(libs > 2) &&
        IsCapturedAfterOpponentStone(state, at.Own(), at(1, 1), at(1, 0))) {
      anchor.Post(at(1, 1), anchor.Size(), Reason{301});
    }
  }
}

// With a stone in front of the gap, the attacker could push through a one-point jump.
//       O
//   X * .
//   @ . O
//   O . .
void BlockPushIntoJump(const Anchor& anchor) {
  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    const Point partner = at(2, 0);
    if (at.AreOwn({{2, 0}, {0, 1}, {2, -2}}) && at.AreFree({{1, 0}, {1, -1}, {1, 1}}) &&
        at.AreEmpty({{2, -1}, {2, 1}}) && at(0, -1).IsOther(libs > 2) &&
        !partner.SharesChainWith(anchor) && !partner.SharesChainWith(at(2, -2)) &&
        at(1, 1).LibertiesIfOwn() == 3 && at(2, 1).LibertiesIfOther() > 2 &&
        IsOpponentCapturedAfterTwoStones(anchor.State(), at.Other(), at(1, 0), at(1, -1),
                                         at(1, 1))) {
      anchor.Post(at(1, -1), 5, Reason{323});
    }
  }
}

// An atari elsewhere takes the chain's spare liberty, and its one-point jump can then be cut. The
// defender plays b rather than fill its own territory.
//   X b
//   @ . O
//   . .
void GuardJumpAgainstForcingAtari(const Anchor& anchor) {
  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at(2, 0).IsOwn() && at.AreFree({{1, 0}, {1, -1}, {1, 1}}) && at(0, 1).IsEmpty() &&
           at(0, -1).IsOther(libs > 1) && !at.AreOwn({{2, 1}, {1, 2}});
  });
  if (!match) return;

  const Shape& at = *match;
  const Point atari = at.At(ReadAtariOnTwoLibertyNeighbour(anchor, at(0, 1), at(1, 0)));
  if (atari == NoPoint) return;
  anchor.Post(anchor.IsMovers() && atari.IsTerritory() ? at(1, -1) : atari, 5, Reason{303});
}

// A placement under a third-line jump aims both at the jump and at the hane behind it.
//   |   O X
//   | . . @ .
//   | . * .
//   | . . O
void GuardUnderThirdLineJump(const Anchor& anchor) {
  const auto fits = [](const Shape& at) {
    return at.X() == ThirdLine && at(-1, 1).IsFree() && at(0, 1).Status() < EyeRegionTemp &&
           at.AreEmpty({{1, 0}, {-1, 0}, {-2, 0}, {0, 1}, {-2, 1}, {-1, 2}, {-2, 2}}) &&
           at(0, -1).IsOther() && at(-1, -1).IsOwn(libs == 3) && at(0, 2).IsOwn() &&
           !at(1, 2).IsOwn() && IsJumpPressed(at) && ChainHasNoWeakContact(at(-1, -1));
  };
  if (const auto at = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, fits)) {
    anchor.Post((*at)(-1, 1), 10, Reason{308});
  }
}

// A third-line jump has no room towards the centre. The attacker peeps at a; the defender descends
// at b.
//   |   . O
//   | . a . . X
//   | . b @ .
//   | . . X X
void DescendFromThinJump(const Anchor& anchor) {
  if (anchor.Size() != 1) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.X() == ThirdLine && at(0, -2).IsOwn() && at.AreFree({{-1, 0}, {-1, -1}}) &&
           at.AreEmpty({{-2, -1}, {-2, 0}, {-2, 1}, {-1, -2}, {-1, 1}, {-1, 2}}) &&
           at.AreEmpty({{0, -1}, {1, -1}, {1, 0}}) && at(0, 1).IsSoundOther() &&
           at(1, 1).IsOther() && (at(2, -1).IsSoundOther() || at(1, -2).IsSoundOther());
  });
  if (!match) return;

  const Shape& at = *match;
  if (at(1, -1).LibertiesIfOwn() < 4 && at(1, 0).LibertiesIfOther() > 2) {
    anchor.Post(anchor.IsMovers() ? at(-1, 0) : at(-1, -1), anchor.GroupSize(), Reason{313});
  }
}

// A peep at a one-point jump must be answered if nothing lies behind the jump to catch the cutter.
void ConnectAgainstPeep(const Anchor& anchor) {
  const auto isBareBehind = [](const Shape& at) {
    return at.AreEmpty({{-1, -1}, {0, -2}, {1, -2}, {2, -1}, {3, -1}, {2, -2}}) &&
           at(2, 0).Liberties() < 5;
  };
  const auto fits = [&](const Shape& at) {
    return at(1, 0).IsFree() && at(2, 0).IsOwn() && at.AreEmpty({{0, -1}, {1, -1}}) &&
           at(1, 1).IsOther(libs > 2) &&
           (isBareBehind(at) || ReadBlockThenCapture(anchor.State(), at));
  };
  if (const auto at = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, fits)) {
    anchor.Post((*at)(1, 0), anchor.GroupSize() + 2, Reason{315});
  }
}

// A wedge at a would work, for the chain gains nothing at c. The defender hangs at b, or gives
// atari at c if it can.
//   O c X
//   @ a O
//   . b
void GuardJumpAgainstPushThrough(const Anchor& anchor) {
  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.AreOwn({{2, 0}, {0, -1}}) && at.AreFree({{1, 0}, {1, -1}, {1, 1}}) &&
           at(0, 1).IsEmpty() && at(2, -1).IsOther();
  });
  if (!match) return;

  const Shape& at = *match;
  const Point enemy = at(2, -1);
  if (enemy.Liberties() > 1 && at(0, 1).LibertiesIfOther() > 2 && at(0, 1).LibertiesIfOwn() < 5 &&
      CountLibertiesIfPlayedWithCaptures(anchor.State(), at.Own(), at(1, -1)) == 2) {
    const Point defence = enemy.Liberties() == 2 && enemy.IsSound() ? at(1, -1) : at(1, 1);
    anchor.Post(anchor.IsMovers() ? defence : at(1, 0), anchor.Size() + 1, Reason{316});
  }
}

}  // namespace marlowin::rules2to4
