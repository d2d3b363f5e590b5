#include "engine/rules2to4/two_liberty_cuts.h"

#include "engine/reading/sequences.h"

namespace marlowin::rules2to4 {
namespace {

// A third-line stone has a friend beneath it, and the side next to the pair is open.
bool IsOpenThirdLineSide(const Point& stone) {
  return Shape(stone).AnyMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.X() == ThirdLine && at(-1, 0).IsOwn() &&
           at.AreEmpty({{0, 1}, {0, 2}, {-1, 1}, {-2, 1}, {-1, 2}});
  });
}

// Neither chain has anything to capture, except `cutter` and what lies beside the point `beyond`.
bool ChainsHaveNoUnflaggedAtari(const Point& first, const Point& second, Cell cutter, Cell beyond) {
  const auto touchesPrey = [&](Cell stone) {
    return AnyOf(first.At(stone).Neighbours(), [&](const Point& next) {
      const auto [left, right] = Flanks(stone, next);
      return next.IsCapturable() && next != cutter && left != beyond && right != beyond;
    });
  };
  return NoneOf(StonesOfChain(first.State(), first.Chain()), touchesPrey) &&
         NoneOf(StonesOfChain(first.State(), second.Chain()), touchesPrey);
}

// The anchor may cover a one-point jump by turning at (0, -1), into open space.
bool CanTurnIntoTheOpen(const Shape& at) {
  return at(0, -1).Status() < WhiteSide && at(0, -2).IsEmpty() &&
         (at(-1, -1).IsEmpty() || at(-1, -1).IsOther(libs < 4) ||
          (at(-1, -2).IsEmpty() && at(-1, -3).IsOwn()));
}

}  // namespace

// One extension of the cutting stone would catch both the anchor and the chain diagonal to it. The
// defender lengthens its chain in time; the attacker extends.
void CoverTwoShortChains(const Anchor& anchor) {
  const auto losesChain = [&](const Shape& at, Cell stone) {
    return IsChainCapturedAfterOpponentStone(anchor.State(), at.Own(), at(2, 0), stone);
  };
  const auto fits = [&](const Shape& at) {
    const Point partner = at(1, 1);
    return at(1, 0).IsOther() && at(2, 0).IsFree() && at(3, 0).IsEmpty() && at(0, -1).IsOwn() &&
           at(0, -2).IsFree() && partner.IsSoundOwn() &&
           (partner.Liberties() == 2 ||
            (partner.Liberties() == 3 && (at(2, 1).IsOwn() || IsOpenThirdLineSide(partner)))) &&
           at.AreEmpty({{1, -1}, {2, -1}}) && at(0, 1).IsOther() &&
           (at(0, 1).Liberties() > 2 || at(0, 1).IsSound()) && losesChain(at, partner);
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    if (losesChain(at, anchor)) {
      anchor.Post(anchor.IsMovers() ? at(0, -2) : at(2, 0), 5, Reason{253});
    }
  }
}

// A cutting stone in atari could run out, and the anchor would be lost in the chase.
//     O
//   @ X * .
//       .
void CaptureBeforeStoneRuns(const Anchor& anchor) {
  const auto isShortFlank = [](const Shape& at) {
    return at(2, 1).IsEmpty() && at(1, -1).IsOwn(libs == 2) && !at(1, -1).SharesChainWith(at);
  };
  for (const Shape at : anchor.Copies(I, H, D, R3)) {
    const Point cutter = at(1, 0);
    if (cutter.IsOther(libs == 1) && cutter.Size() == 1 && cutter.IsTroubled() &&
        at(2, 0).IsFree() && at(3, 0).IsEmpty() && (isShortFlank(at) || isShortFlank(at.FlipY())) &&
        IsChainCapturedAfterExchange(anchor.State(), at.Own(), at(2, 0), at(3, 0), anchor)) {
      anchor.Post(at(2, 0), 5, Reason{251});
    }
  }
}

// A dead stone still cuts two short chains apart. The defender takes it at b, before an atari at a
// brings it back to life.
//   O . .
//   @ a .
//   X b .
//     O O
void CaptureBetweenShortChains(const Anchor& anchor) {
  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    const Point cutter = at(0, 1);
    const Point partner = at(1, 2);
    if (cutter.IsOther(libs == 1) && cutter.IsDead() && cutter.Size() == 1 &&
        at.AreFree({{1, 0}, {1, -1}, {1, 1}}) && at.AreEmpty({{2, 0}, {2, -1}, {2, 1}}) &&
        at.AreOwn({{0, -1}, {2, 2}}) && partner.IsSoundOwn(libs == 2) &&
        !partner.SharesChainWith(anchor) &&
        ChainsHaveNoUnflaggedAtari(anchor, partner, cutter, at(2, 1))) {
      anchor.Post(anchor.IsMovers() ? at(1, 1) : at(1, 0), 10, Reason{238});
    }
  }
}

// A peep at a tiger's mouth of three chains threatens to cut with atari.
//     O
//   @ * X
//     O
void ConnectPeepedTigersMouth(const Anchor& anchor) {
  if (anchor.State().MoveCount <= 5 || !anchor.IsMovers()) return;

  const auto match = anchor.FirstMatch({I, H, D, R3}, [](const Shape& at) {
    return at(1, 0).IsFree() && at.AreOwn({{1, -1}, {1, 1}}) && at(2, 0).IsSoundOther();
  });
  if (!match) return;

  const Shape& at = *match;
  if (!at(1, -1).SharesChainWith(anchor) && !at(1, 1).SharesChainWith(anchor) &&
      at(1, 0).LibertiesIfOther() > 1) {
    anchor.Post(at(1, 0), anchor.Size(), Reason{208});
  }
}

// The anchor and the stone that touches it both have two liberties. Whoever moves gives atari: the
// defender at b, the attacker at a.
//   @ X b O
//   a O . .
//     . .
void AtariFirstInCrosscut(const Anchor& anchor) {
  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (at(1, 0).IsOther(libs == 2) && at.AreFree({{2, 0}, {0, 1}}) && at(3, 0).IsSoundOwn() &&
        at(1, 1).IsOwn(libs == 3) && at.AreEmpty({{2, 1}, {3, 1}, {1, 2}, {2, 2}}) &&
        !(at(1, -1).IsEmpty() && at(0, -1).IsCapturableOutright()) &&
        at(0, 1).LibertiesIfOther() > 1) {
      anchor.Post(anchor.IsMovers() ? at(2, 0) : at(0, 1), 10, Reason{213});
    }
  }
}

// After an atari, the connection at a and a second atari at b, connecting at c loses everything.
//     . .
//     b O X
//   O * c O
//   X @ a O
//     X O
void GuardAgainstConnectAndDie(const Anchor& anchor) {
  if (anchor.Size() != 1) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at(2, 0).IsOwn(libs == 3) && at(-1, 0).IsSoundOther() && at(0, 1).IsSoundOther() &&
           at.AreFree({{0, -1}, {0, -2}, {1, -3}}) && at.AreEmpty({{1, 0}, {1, -1}, {0, -3}}) &&
           at.AreOwn({{-1, -1}, {1, 1}, {2, -1}, {1, -2}}) && at(2, -2).IsSteadyOther();
  });
  if (!match) return;

  const Shape& at = *match;
  if (IsRealThreat(anchor, at(0, -1)) && IsRealThreat(anchor, at(1, -3)) &&
      at(1, -1).LibertiesIfOwn() == 5 && at(0, -2).LibertiesIfOther() > 2 &&
      IsCapturedAfterThreeStones(anchor.State(), at.Own(), at(0, -1), at(1, 0), at(0, -2),
                                 at(1, -1))) {
    anchor.Post(at(0, -1), 2, Reason{234});
  }
}

// Once the attacker has played a, connecting at b comes too late.
//     O X
//   @ b O .
//   O X a .
//   X
void ConnectWhileLibertiesLast(const Anchor& anchor) {
  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.AreEmpty({{1, 0}, {3, 1}}) && at.AreOwn({{2, 0}, {1, -1}, {0, 1}}) &&
           at.AreFree({{3, 0}, {2, 1}}) && at(1, 1).IsOther(libs > 1) && at(0, 2).IsSteadyOther() &&
           at(2, -1).IsSteadyOther();
  });
  if (!match) return;

  const Shape& at = *match;
  const Point connection = at(1, 0);
  const Point attack = at(2, 1);
  if ((connection.IsSelfAtari() || connection.LibertiesIfOther() == 1) &&
      IsRealThreat(anchor, at(3, 0)) && attack.LibertiesIfOther() > 2 &&
      IsCapturedAfterOpponentStone(anchor.State(), at.Own(), attack, connection)) {
    anchor.Post(anchor.IsMovers() ? connection : attack, 10, Reason{235});
  }
}

// A diagonal with an enemy at either end. The attacker cuts at a; the defender would rather cover
// the cut from b, or else from c, than connect solidly.
//   X c .
//   @ a b
//     O X
void GuardSqueezedDiagonal(const Anchor& anchor) {
  const auto fits = [](const Shape& at) {
    return at.AreFree({{1, 0}, {2, 0}, {1, -1}}) && at(1, 1).IsOwn() && at(2, -1).IsEmpty() &&
           at(0, -1).IsOther(libs > 1) && at(2, 1).IsOther(libs > 1) &&
           (at(0, -1).IsSound() || at(2, 1).IsSound());
  };
  const auto defence = [](const Shape& at) {
    if (at(2, 0).LibertiesIfOwn() > 2) return at(2, 0);
    return at(1, -1).LibertiesIfOwn() > 2 ? at(1, -1) : at(1, 0);
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(anchor.IsMovers() ? defence(at) : at(1, 0), 5, Reason{236});
  }
}

// A wedge into a one-point jump would be atari. The defender guards from the side where that makes
// better shape than the solid connection.
void LinkOnePointJump(const Anchor& anchor) {
  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    const Point gap = at(1, 0);
    if (!(gap.IsFree() && at(2, 0).IsOwn() && at(2, 0).IsActive() &&
          at.AreEmpty({{1, -1}, {2, -1}}) && IsRealThreat(anchor, gap))) {
      continue;
    }

    const bool hasPrey = at(-1, -1).IsOther(libs == 2) && at(-1, -1).Status() == UnderAttack;
    if (at(0, -1).IsFree() && !hasPrey) {
      anchor.Post(anchor.IsMovers() && CanTurnIntoTheOpen(at) ? at(0, -1) : gap, 3, Reason{228});
    }
    if (at(0, -1).IsOwn() && at(1, -1).LibertiesIfOwn() == 2) {
      const bool canHang = at(1, 1).IsFree() && !at(2, 1).IsOther(libs > 2);
      anchor.Post(anchor.IsMovers() && canHang ? at(1, 1) : gap, 3, Reason{228});
    }
  }
}

}  // namespace marlowin::rules2to4
