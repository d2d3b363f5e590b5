#include "engine/rules2to4/two_liberty_extensions.h"

namespace marlowin::rules2to4 {

// The anchor pushes through a knight's move between stones of two different groups.
//     * X
//   X @
void PushBetweenTwoGroups(const Anchor& anchor) {
  const auto partsGroups = [](const Shape& at) {
    const Point near = at(-1, 0);
    const Point far = at(1, -1);
    return near.IsOther() && near.IsActive() && far.IsOther() && far.IsActive() &&
           !at(-1, -1).IsOther() && near.Status() != far.Status();
  };
  for (const Shape at : anchor.Copies(I, V, D, R1)) {
    if (at(0, -1).IsFree() && !at(0, -2).IsOther() &&
        (partsGroups(at) || partsGroups(at.FlipX()))) {
      anchor.Post(at(0, -1), anchor.Size() + 2, Reason{201});
    }
  }
}

// A plain extension gains no liberty, so the point beyond it decides whether the chain gets out.
//     X
//   @ . *
//   O . O .
void JumpAheadOfBlock(const Anchor& anchor) {
  if (anchor.HasAtariNeighbour() && anchor.AtariNeighbour().Size() != 1) return;

  const auto fits = [](const Shape& at) {
    return at.AreFree({{1, 0}, {2, 0}}) && at.AreOwn({{0, 1}, {2, 1}}) &&
           at.AreEmpty({{1, 1}, {3, 1}}) && at(1, -1).IsOther(libs > 1) &&
           at(1, 1).LibertiesIfOwn() == 3 && at(3, 1).LibertiesIfOther() > 1;
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    if (at(1, 0).LibertiesIfOwn() == 2 && at(2, 0).LibertiesIfOther() > 2) {
      anchor.Post(at(2, 0), anchor.Size() + 3, Reason{237});
    }
  }
}

// A bent chain extends at its head before it is put in atari there.
//   O @ *
//   O . .
void ExtendHeadOfBentChain(const Anchor& anchor) {
  if (!anchor.IsMovers()) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at(1, 0).IsFree() && at.AreOwn({{-1, 0}, {-1, 1}}) && at.AreEmpty({{0, 1}, {1, 1}});
  });
  if (!match) return;

  const Point head = (*match)(1, 0);
  if (!head.IsTerritory() && head.LibertiesIfOther() > 1 && head.LibertiesIfOwn() > 3) {
    anchor.Post(head, anchor.Size(), Reason{211});
  }
}

// A hane round the stone that presses on the anchor also makes a tiger's mouth at its head.
//     X *
//   O @ . .
//     . O
void HaneRoundContactStone(const Anchor& anchor) {
  if (!anchor.IsMovers()) return;

  const auto at = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& copy) {
    return copy.AreFree({{1, 0}, {1, -1}}) && copy.AreOwn({{-1, 0}, {1, 1}}) &&
           copy.AreEmpty({{2, 0}, {0, 1}}) && copy(0, -1).IsSoundOther();
  });
  if (at && (*at)(1, -1).LibertiesIfOwn() > 2) {
    anchor.Post((*at)(1, -1), anchor.Size(), Reason{211});
  }
}

// A stone shut in on two sides extends towards a friend a knight's move away: at b as a rule, and
// at a where only that side is open.
//   @ a
//   b . O
void RunTowardsKnightsMove(const Anchor& anchor) {
  if (!anchor.IsMovers()) return;

  const auto isCornered = [](const Shape& at) {
    return at.AreFree({{1, 0}, {0, 1}}) && at(1, 1).IsEmpty() && at(-1, 0).Liberties() > 1 &&
           at(0, -1).Liberties() > 2 && !at(1, -1).IsOwn() && !at(-1, 1).IsOwn();
  };
  for (const Shape corner : anchor.Copies(I, V, H, R2)) {
    if (!isCornered(corner)) continue;
    for (const Shape at : {corner, corner.Transposed()}) {
      if (!at(2, 1).IsSoundOwn() || at(1, 2).IsOwn()) continue;
      const bool goesStraight = !at(-1, 1).IsEmpty() && !at(2, 0).IsOwn() && at(1, -1).IsEmpty();
      anchor.Post(goesStraight ? at(1, 0) : at(0, 1), anchor.GroupSize(), Reason{212});
    }
  }
}

// An enemy stone threatens to cut a two-point jump with atari.
//     X .
//   @ * . O
//   . . .
void ExtendTowardsTwoPointJump(const Anchor& anchor) {
  const auto fits = [](const Shape& at) {
    return at(1, 0).IsFree() && at(3, 0).IsSoundOwn() && at(1, -1).IsSoundOther() &&
           at.AreEmpty({{2, 0}, {2, -1}, {2, 1}, {0, 1}, {1, 1}});
  };
  if (const auto at = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, fits)) {
    anchor.Post((*at)(1, 0), 3, Reason{214});
  }
}

// One stone of a tiger's mouth is pressed. An atari on it would leave the mouth a heavy clump.
//     X
//     @ * .
//   O . .
//   X O
void ExtendFromTigersMouth(const Anchor& anchor) {
  if (anchor.Size() != 1) return;

  const auto fits = [](const Shape& at) {
    const Point cutter = at(-1, 2);
    return at(1, 0).IsFree() && at.AreEmpty({{2, 0}, {0, 1}, {1, 1}}) && at(0, -1).IsSoundOther() &&
           at.AreOwn({{-1, 1}, {0, 2}}) && !at(-1, 1).SharesChainWith(at(0, 2)) &&
           !at(1, -1).IsOwn() && !at.AreOther({{1, -1}, {2, -1}}) && cutter.IsOther() &&
           (cutter.IsSound() || cutter.Liberties() > 2);
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(at(1, 0), 2, Reason{239});
  }
}

// The liberty above the anchor leads nowhere. The attacker takes the other at a; the defender comes
// out diagonally at b where that point is clear.
//   . b
//   @ a
void TurnAwayFromDeadEnd(const Anchor& anchor) {
  const auto isDeadEnd = [](const Shape& at) {
    const Point beyond = at(0, -2);
    if (beyond.IsSoundOther()) return at(0, -1).LibertiesIfOwn() == 2;
    return beyond.IsEmpty() && !beyond.IsTerritory() && beyond.LibertiesIfOwn() < 3;
  };
  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (at.AreFree({{1, 0}, {1, -1}}) && at(0, -1).IsEmpty() && !at(0, 1).InAtari() &&
        isDeadEnd(at) && (anchor.IsOpponents() || at(1, 0).LibertiesIfOwn() > 1)) {
      const bool isClear = !at(2, -1).IsOther() && !at(1, -2).IsOther();
      anchor.Post(anchor.IsMovers() && isClear ? at(1, -1) : at(1, 0), 3, Reason{241});
    }
  }
}

// The anchor heads for a distant friend: by an extension along an enemy that is itself in
// difficulties, or else by a jump.
//   . . .                 O
//   @ * . O             . .
//   X   .             @ . * .
//                     O . .
void RunIntoTheOpen(const Anchor& anchor) {
  if (!anchor.IsMovers()) return;

  const auto canExtend = [](const Shape& at) {
    const Point enemy = at(0, 1);
    return at(1, 0).IsFree() && at(3, 0).IsSoundOwn() &&
           at.AreEmpty({{2, 0}, {2, -1}, {2, 1}, {0, -1}, {1, -1}}) && !at(1, 1).IsOwn() &&
           enemy.IsOther() &&
           ((enemy.IsTroubled() && enemy.Liberties() > 2) ||
            (enemy.Status() > HalfEnclosed && enemy.GroupEyeDigit() < TwoEyes));
  };
  const auto canJump = [](const Shape& at) {
    return at(2, 0).IsFree() && !at(2, 0).IsTerritory() &&
           at.AreEmpty({{1, 0}, {3, 0}, {1, -1}, {1, 1}, {2, -1}, {2, 1}}) &&
           (at.AreOwn({{0, 1}, {2, -2}}) || at.AreOwn({{0, -1}, {2, 2}}));
  };
  if (const auto extension = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, canExtend)) {
    anchor.Post((*extension)(1, 0), anchor.Size() + 2, Reason{221});
  } else if (const auto jump = anchor.FirstMatch({I, H, D, R3}, canJump)) {
    anchor.Post((*jump)(2, 0), anchor.Size() + 2, Reason{221});
  }
}

// A stone between two enemies extends, or is blocked. One that is judged dead counts only while it
// is the last move.
//   X @ X
//     *
void ExtendFromBetweenTwoStones(const Anchor& anchor) {
  if (anchor != anchor.State().LastMove() && anchor.Status() <= DeadLimit) return;

  for (const Shape at : anchor.Copies(I, V, D, R1)) {
    if (at(1, 0).IsOther(libs > 1) && at(-1, 0).IsOther(libs > 1) && at(0, 1).IsFree() &&
        !at(-1, 1).IsOwn() && !at(1, 1).IsOwn() && (at(-1, 1).IsEmpty() || at(1, 1).IsEmpty()) &&
        at(0, 1).LibertiesIfOwn() > 2) {
      anchor.Post(at(0, 1), anchor.Size() + 10, Reason{223});
    }
  }
}

}  // namespace marlowin::rules2to4
