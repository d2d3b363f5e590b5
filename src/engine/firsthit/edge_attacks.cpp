#include "engine/firsthit/edge_attacks.h"

#include "engine/firsthit/first_fit.h"
#include "engine/firsthit/point_kinds.h"
#include "engine/reading/sequences.h"
#include "engine/shapes/ratings.h"

namespace marlowin::firsthit {
namespace {

// A lone stone on the 2-2 point whose liberties are the two points on the edge.
bool IsCornerTwoTwoAnchor(const Anchor& anchor) {
  return anchor.Size() == 1 && anchor.AnyMatch({I, V, H, R2}, [](const Shape& at) {
    return at.X() == SecondLine && at.Y() == SecondLine && at.AreEmpty({{-1, 0}, {0, -1}});
  });
}

// The three ways to stop a chain that would run down the first line.

bool CanNetFromSecondLine(const Shape& at) {
  return at(1, 1).IsFree() && at.AreEmpty({{2, 1}, {1, 2}, {0, 2}}) &&
         (at(0, -1).Mark() == IllegalPoint || (at(1, 0).Liberties() == 2 && at(3, 0).IsEmpty()));
}

bool CanAtariFromSecondLine(const Shape& at) {
  return IsOpen(at(0, 1)) && at(1, 0).IsFree() && at(1, -1).IsEmpty() && at(1, 1).IsOther(libs > 3);
}

bool CanBlockOnFirstLine(const Shape& at) {
  const bool hasRoomBehind =
      at(0, 2).IsTerritory() || at(1, 2).IsTroubled() || at.AreEmpty({{1, 1}, {0, 2}});
  const bool isEarlyAndBacked =
      at.State().MoveCount <= 14 && at(1, 2).IsEmpty() && at(2, 2).IsOther();
  const bool isShutInAlready =
      at(1, 1).IsOther() && (at(0, 2).IsOther() || at(1, 2).IsOther() || isEarlyAndBacked);
  return IsOpen(at(0, 1)) && at(1, 0).Liberties() > 1 && at(1, 0).IsSound() && hasRoomBehind &&
         !isShutInAlready;
}

}  // namespace

// Gives atari along the second line, which drives the chain to the edge.
//   | . @ X
//   | . * .
Cell AtariAlongSecondLine(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !IsSoundOpponents(anchor) || IsCornerTwoTwoAnchor(anchor)) {
    return NoPoint;
  }
  return FirstFit(anchor, {I, H, V, R2, D, R3, R1, A}, {0, 1}, [](const Shape& at) {
    return at.X() == SecondLine && (at(1, 0).Liberties() > 1 || at(-1, 0).Liberties() > 1) &&
           IsOpen(at(0, 1)) && at(-1, 1).IsEmpty() && !(at(1, 0).IsOwn() && at(1, 1).IsEmpty()) &&
           at(0, 1).LibertiesIfOwn() > 1;
  });
}

// Gives atari beneath a third-line stone, which must then connect.
//   | . O .
//   | . * @
//   | . . X
Cell AtariUnderThirdLineStone(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !IsSoundOpponents(anchor)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 0}, [](const Shape& at) {
    return at.X() == ThirdLine && at(-1, 0).IsFree() && at.AreEmpty({{0, -1}, {-1, 1}}) &&
           at(0, 1).IsSoundOther() && at(-1, -1).IsOwn();
  });
}

// Stops a first-line chain of two liberties: by the net at a, the atari at b or the block at c.
//   | @ b
//   | c a
Cell StopFirstLineChain(const Anchor& anchor) {
  if (!anchor.IsOpponents(libs == 2) || !anchor.IsActive()) return NoPoint;
  return anchor.FirstFound({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) -> Cell {
    if (at.X() != FirstLine || at.Y() >= FarSecondLine) return NoPoint;
    if (CanNetFromSecondLine(at)) return at(1, 1);
    if (CanAtariFromSecondLine(at)) return at(1, 0);
    return CanBlockOnFirstLine(at) ? at(0, 1) : NoPoint;
  });
}

// A first-line stone crawls on with atari, and the chain must fill its own territory.
//   | . t
//   | * @
//   | X
Cell CrawlWithAtari(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !IsSoundOpponents(anchor) || anchor.Size() < 2) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 0}, [](const Shape& at) {
    return at.X() == SecondLine && at(-1, 0).IsFree() && IsInside(at(0, -1)) &&
           at(-1, -1).IsEmpty() && at(-1, 1).IsSoundOther(libs == 2);
  });
}

// Gives atari from the edge to a second-line chain whose other liberty lies towards a friend.
//   | * @
//   | . .
//   |   O
Cell AtariUnderSecondLineChain(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !IsSoundOpponents(anchor)) return NoPoint;
  if (anchor.Line() != 2 || (anchor.State().MoveCount <= 10 && !LacksEyes(anchor))) return NoPoint;
  const auto leadsToFriend = [](const Shape& at) {
    return at(0, 1).IsClaimed() && at(-1, 1).IsClaimed() && at(0, 2).IsOwn();
  };
  return FirstFit(anchor, {I, H, D, R3}, {-1, 0}, [&](const Shape& at) {
    return at.X() == SecondLine && at(0, 1).IsSound() && at(0, -1).IsSound() &&
           at(-1, 0).IsFree() && at(1, 0).Status() != AtariHandled &&
           AnyOf(BothSides(at), leadsToFriend);
  });
}

// A second-line stone between two opposing ones catches one of them with a hane underneath.
//   | . X
//   | . @
//   | * X
Cell CatchWithHaneUnderneath(const Anchor& anchor) {
  if (!IsSoundMovers(anchor) || !StandsOn(anchor, SecondLine)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 1}, [&](const Shape& at) {
    return at.X() == SecondLine && at(0, 1).IsSoundOther(libs == 3) && at(0, -1).IsSoundOther() &&
           at(-1, 0).IsEmpty() && at.AreFree({{-1, -1}, {-1, 1}}) &&
           IsChainCapturedAfterOpponentStone(anchor.State(), at.Other(), at(-1, 1), at(0, 1));
  });
}

// Blocks a first-line stone where the cut above the block is covered.
//   | @ X .
//   | * . X
Cell BlockFirstLineStone(const Anchor& anchor) {
  if (anchor.Line() != 1 || !IsSoundOpponents(anchor)) return NoPoint;
  return FirstFit(anchor, {I, H, V, R2, D, R3, R1, A}, {0, 1}, [](const Shape& at) {
    return at.X() == FirstLine && at(0, 1).IsFree() && at.AreEmpty({{0, 2}, {1, 1}}) &&
           at(1, 0).IsOther() && at(1, 0).Status() > DeadLimit && at(2, 1).IsOther() &&
           !at(1, 2).IsOwn();
  });
}

}  // namespace marlowin::firsthit
