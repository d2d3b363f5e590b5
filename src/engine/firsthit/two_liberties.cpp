#include "engine/firsthit/two_liberties.h"

#include "engine/firsthit/first_fit.h"
#include "engine/firsthit/point_kinds.h"

namespace marlowin::firsthit {

// A stone in atari answers with a double atari on two of the stones that surround it.
//   O X * .
//   X @ X O
Cell DoubleAtariFromAtari(const Anchor& anchor) {
  if (!anchor.IsMovers(libs == 1)) return NoPoint;
  return FirstFit(anchor, {I, H, V, R2, D, R3, R1, A}, {1, -1}, [](const Shape& at) {
    return at(1, 0).IsOther(libs == 2) && at(-1, 0).IsOther() && at(0, -1).IsOther(libs == 2) &&
           at.AreFree({{0, -2}, {1, -1}}) && at(-1, -1).IsOwn(libs > 1) && at(2, 0).IsOwn(libs > 1);
  });
}

// Of a chain's two liberties, one leads to a friend and the other into the open. Both sides want
// the open one.
//   . X . .
//   . @ * .
//   O . . .
Cell TakeOpenLiberty(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !anchor.IsActive() || anchor.Line() < 2) return NoPoint;
  return FirstFit(anchor, {I, H, V, R2, D, R3, R1, A}, {1, 0}, [](const Shape& at) {
    return at(0, -1).IsOther(libs > 1) && at(0, 1).IsEmpty() && at(0, 1).Mark() < EyePoint &&
           at(-1, 1).IsOwn() && IsOpen(at(1, 0)) && at.AreEmpty({{1, -1}, {1, 1}, {2, 0}});
  });
}

// Gives atari at the head of a long chain, at the price of the lone stone in atari on its flank.
Cell AtariAtHeadOfChain(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !IsSoundOpponents(anchor) || anchor.Size() < 3) return NoPoint;
  const auto isSacrifice = [](const Point& flank, const Point& opposite) {
    return flank.InAtari() && flank.Size() == 1 && opposite.Liberties() > 1;
  };
  return FirstFit(anchor, {I, V, D, R1}, {0, 1}, [&](const Shape& at) {
    return at.AreOther({{1, 0}, {-1, 0}}) &&
           (isSacrifice(at(1, 0), at(-1, 0)) || isSacrifice(at(-1, 0), at(1, 0))) &&
           at(0, 1).IsFree() && at.AreEmpty({{0, 2}, {-1, 1}, {1, 1}});
  });
}

// Gives atari so that the chain must run at a, where it gains next to nothing.
//   @ *
//   O a
Cell AtariTowardsDeadEnd(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !IsSoundOpponents(anchor)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {1, 0}, [](const Shape& at) {
    return at(1, 0).IsFree() && !at(2, 0).IsOther() && at(0, 1).IsOwn() && at(1, 1).IsEmpty() &&
           at(0, -1).Liberties() > 1 && at(0, 2).Liberties() > 1 && !at(1, 2).InAtari() &&
           at(1, 1).LibertiesIfOwn() < 3;
  });
}

// Gives atari so that the chain must run into a stone that waits for it.
//   X @ * .
//   . O . .
//   . . X .
Cell AtariTowardsWaitingStone(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !IsSoundOpponents(anchor)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {1, 0}, [](const Shape& at) {
    return at(1, 0).IsFree() && at(-1, 0).IsOther(libs > 1) && at(0, 1).IsOwn() &&
           at.AreEmpty({{1, 1}, {2, 1}}) && at(1, 2).IsSoundOther();
  });
}

// Gives atari from the side on which the chain has a friend a knight's move away. A settled stone
// joins in this fight only when its side is behind.
//   . O
//   * .
//   @ X
Cell AtariAcrossKnightsMove(const Anchor& anchor) {
  if (!anchor.IsOpponents(libs == 2) || !anchor.IsActive() || TouchesHandledAtari(anchor)) {
    return NoPoint;
  }
  const bool isBehind = anchor.State().ScoreMargin < -2;
  const Point atari =
      anchor.At(FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {0, -1}, [&](const Shape& at) {
        return at(1, 0).IsOther(libs > 1) && !at(-1, 0).InAtari() && !at(-1, 0).IsOwn() &&
               (at(1, 0).IsActive() || isBehind) && at(0, -1).IsFree() && !at(1, -1).IsOwn() &&
               at(1, -2).IsOwn() && (!at(0, -2).IsEmpty() || at(0, -2).LibertiesIfOther() > 2);
      }));
  return atari.LibertiesIfOwn() > 1 ? atari : NoPoint;
}

// Takes a liberty from the anchor's diagonal partner, so that one cut will threaten both.
//   * O .
//   . X @
Cell ShortenDiagonalPartner(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !IsSoundOpponents(anchor)) return NoPoint;
  return FirstFit(anchor, {I, D, V, R3, H, R1, R2, A}, {-2, -1}, [](const Shape& at) {
    return at(-1, -1).IsOwn(libs == 3) && at.AreFree({{0, -1}, {-2, -1}}) &&
           at(-1, 0).IsOther(libs > 1) && at(-2, -1).LibertiesIfOther() > 2;
  });
}

// Extends along a stone of three liberties, and so leaves it with two.
//   . X .
//   @ * .
Cell ExtendAlongsideStone(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !IsSoundMovers(anchor)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {1, 0}, [](const Shape& at) {
    return at(1, 0).IsFree() && at.AreEmpty({{2, 0}, {0, 1}, {1, 1}, {2, -1}}) &&
           at(1, -1).IsSoundOther(libs == 3);
  });
}

// Away from the edge, extends past an opposing stone into open space.
//   . . X
//   . @ *
//   O . .
Cell ExtendIntoOpenSpace(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !IsSoundMovers(anchor) || anchor.Line() < 3) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {1, 0}, [](const Shape& at) {
    return IsOpen(at(1, 0)) && at.AreEmpty({{0, 1}, {1, 1}, {1, 2}}) && at(0, 1).IsClaimed() &&
           at(1, -1).IsOther() && at(-1, 1).IsOwn() &&
           !at.AnyOther({{2, 0}, {2, 1}, {2, 2}, {1, 3}});
  });
}

// The chain's liberty is the gap in an opposing knight's move, with that side's area behind it.
//   @ X
//   * .
//   X .
Cell TakeLibertyInKnightsGap(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !anchor.IsSound()) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {0, 1}, [](const Shape& at) {
    return at(1, 0).IsSoundOther() && (at.IsOpponents() || at(-1, 0).IsClaimed()) &&
           at(0, 1).IsFree() && at(1, 1).IsClaimed() && at(1, 2).IsEmpty() && at(0, 2).IsOther();
  });
}

}  // namespace marlowin::firsthit
