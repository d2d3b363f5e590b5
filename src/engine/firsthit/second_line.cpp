#include "engine/firsthit/second_line.h"

#include "engine/firsthit/first_fit.h"
#include "engine/firsthit/point_kinds.h"
#include "engine/reading/chain_relations.h"
#include "engine/reading/sequences.h"

namespace marlowin::firsthit {
namespace {

// The stone at (0, -1) has liberties to spare, or one that the mover cannot take.
bool IsBlockingStoneSafe(const Shape& at) {
  return at(0, -1).Liberties() > 2 || at(0, -2).Mark() > SelfAtariPoint;
}

}  // namespace

// A stone that is pressed from above crawls along the second line.
//   | . @ X
//   | . * .
Cell CrawlAlongSecondLine(const Anchor& anchor) {
  if (anchor.Liberties() > 3 || !IsSoundMovers(anchor) || !StandsOn(anchor, SecondLine)) {
    return NoPoint;
  }
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {0, 1}, [](const Shape& at) {
    return at.X() == SecondLine && at(1, 0).IsSoundOther() && at(1, 0).GroupSize() > 1 &&
           IsOpen(at(0, 1)) && at.AreEmpty({{-1, 0}, {-1, -1}, {-1, 1}, {0, 2}, {-1, 2}}) &&
           (at.AreEmpty({{1, 1}, {1, 2}}) || AreStoneAndSpace(at.Other(), at(1, 1), at(1, 2)));
  });
}

// A stone of two liberties with a friend behind it hanes towards the opponent's territory.
//   | . t
//   | * X
//   | . @
//   | . .
//   | . O
Cell HaneWithFriendBehind(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !IsSoundMovers(anchor)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, -1}, [](const Shape& at) {
    return at.X() == SecondLine && EdgeDistance(at.Y()) > 2 && at.AreEmpty({{-1, 0}, {0, 1}}) &&
           at.AreFree({{-1, -1}, {-1, 1}}) && at(1, 0).Status() != AtariHandled &&
           at(0, -1).IsSoundOther() && at(0, 2).IsOwn() && IsInside(at(0, -2));
  });
}

// A pair has come down to the second line beside an opposing stone, with a weak link on its other
// side. Both sides want the point under that stone.
//   | . . . O
//   | . @ O
//   | . * X
Cell TurnUnderContactStone(const Anchor& anchor) {
  if (anchor.Liberties() != 4 || !anchor.IsSound() || !StandsOn(anchor, SecondLine)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {0, 1}, [](const Shape& at) {
    return at.X() == SecondLine && at.AreOwn({{1, 0}, {2, -2}}) && at(2, -1).IsOwn(libs == 2) &&
           at(2, 0).Liberties() > 1 && at(1, 1).IsOther() && at(1, 1).GroupEyeDigit() != NoEye &&
           at.AreFree({{0, 1}, {0, -1}}) && at.AreEmpty({{0, 2}, {0, -2}, {1, -1}, {1, -2}}) &&
           at.AreEmpty({{-1, 0}, {-1, -1}, {-1, 1}, {-1, 2}, {-1, -2}});
  });
}

// The opponent can clamp at a. The owner descends to b if the cut at c then fails, and otherwise
// takes a itself.
//   -------
//   . b . .
//   X @ a .
//   O c . .
Cell ClampSecondLineStone(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || !anchor.IsSound()) return NoPoint;
  GameState& state = anchor.State();
  return anchor.FirstFound({I, V, H, R2, D, R1, R3, A}, [&](const Shape& at) -> Cell {
    const Point clamp = at(1, 0);
    const Point descent = at(0, -1);
    const Point cut = at(0, 1);
    const bool fits = at.Y() == SecondLine && cut.IsFree() && descent.IsFree() && clamp.IsFree() &&
                      clamp.IsTerritory() && at.AreEmpty({{1, -1}, {1, 1}, {2, 0}, {0, 2}}) &&
                      at(-1, 0).IsSoundOther() && at(-1, 1).IsOwn() &&
                      (at(-1, -1).IsEmpty() || at(-1, -1).IsOther(libs > 2)) &&
                      (at(-1, 0).Liberties() > 2 || at(-2, -1).IsOther()) &&
                      !IsCapturedAfterExchange(state, at.Other(), clamp, descent, cut);
    if (!fits) return NoPoint;
    return at.IsMovers() && IsCapturedAfterOpponentStone(state, at.Other(), descent, cut) ? descent
                                                                                          : clamp;
  });
}

// The opponent's hane at b could not be blocked, so the owner hanes first, at a.
//   | a X
//   | b @ O
//   | . . O
//   | . t
Cell HaneWhereBlockFails(const Anchor& anchor) {
  if (anchor.Liberties() > 4 || !anchor.IsSound()) return NoPoint;
  return anchor.FirstFound({I, V, H, R2, D, R1, R3, A}, [&](const Shape& at) -> Cell {
    const bool isUpperEdge = at.IsCopy(D) || at.IsCopy(R1);
    const bool fits = at.X() == SecondLine && at(-1, 0).IsFree() && at.AreOwn({{1, 0}, {1, 1}}) &&
                      at.AreEmpty({{-1, -1}, {-1, 1}, {0, 1}, {-1, 2}}) &&
                      (isUpperEdge ? at(0, 2).IsEmpty() : at(0, 2).IsTerritory()) &&
                      at(0, -1).IsSoundOther() && IsBlockingStoneSafe(at) &&
                      IsOpponentCapturedAfterTwoStones(anchor.State(), at.Other(), at(-1, 0),
                                                       at(-1, -1), at(-1, 1));
    if (!fits) return NoPoint;
    return at.IsMovers() && at(-1, -1).IsFree() ? at(-1, -1) : at(-1, 0);
  });
}

// Goes under a third-line stone towards the territory behind it: a lone stone crawls to a, a
// longer chain jumps to b.
//   | . @ .
//   | . a X
//   | . b .
//   | . t
Cell CrawlOrJumpUnderStone(const Anchor& anchor) {
  if (!anchor.IsMovers(libs > 3) || !anchor.IsActive()) return NoPoint;
  const Offset move = anchor.Size() == 1 ? Offset{0, 1} : Offset{0, 2};
  return FirstFit(anchor, {I, H, V, R2, D, R3, R1, A}, move, [](const Shape& at) {
    return at.X() == SecondLine && at.AreFree({{0, 1}, {0, 2}}) && IsInside(at(0, 3)) &&
           at(1, 1).IsSoundOther() && at.AreEmpty({{1, 2}, {-1, 1}, {-1, 2}, {-1, 3}});
  });
}

// A pair of three liberties has a gap at a. The owner fills it; the opponent hanes at b to use it.
//   | . X
//   | b @ O
//   | . . a X
//   | t . O
Cell GuardGapBehindHane(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || !anchor.IsSound()) return NoPoint;
  const auto fits = [](const Shape& at) {
    return at.X() == SecondLine && at.AreOwn({{1, 0}, {1, 2}}) && at.AreFree({{-1, 0}, {1, 1}}) &&
           at.AreEmpty({{-1, -1}, {-1, 1}, {0, 1}, {0, 2}}) && IsInside(at(-1, -2)) &&
           IsInside(at(-1, 2)) && at(0, -1).IsSoundOther() && at(2, 1).IsOther(libs > 2) &&
           at(0, 2).LibertiesIfOther() > 2;
  };
  return FirstFitBySide(anchor, {I, V, H, R2, D, R1, R3, A}, {.owner = {1, 1}, .opponent = {-1, 0}},
                        fits);
}

// The jump along the second line towards the territory under an opposing stone.
//   ---------
//   . . . . .
//   @ . * . t
//   . . . X
Cell JumpAlongSecondLine(const Anchor& anchor) {
  if (!anchor.IsSound()) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {2, 0}, [](const Shape& at) {
    return at.Y() == SecondLine && at(2, 0).IsFree() && IsInside(at(4, 0)) &&
           at.AreEmpty({{1, 0}, {3, 0}, {1, -1}, {1, 1}, {2, -1}, {2, 1}}) &&
           at(3, 1).IsSoundOther();
  });
}

// A first-line stone aims at the placement at a. The owner blocks at b if the cut at c then fails,
// and otherwise takes a itself.
//   ---------
//   X b . . .
//     @ . a
//     O c .
//     X O
Cell PlaceBehindHane(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || !anchor.IsSound() || anchor.HasAtariNeighbour()) {
    return NoPoint;
  }
  return anchor.FirstFound({I, V, H, R2, D, R1, R3, A}, [&](const Shape& at) -> Cell {
    const bool fits = at.Y() == SecondLine && at.AreFree({{2, 0}, {0, -1}}) &&
                      at(2, 0).IsTerritory() &&
                      at.AreEmpty({{1, 0}, {1, -1}, {1, 1}, {2, -1}, {2, 1}, {3, -1}}) &&
                      at(-1, -1).IsSoundOther(libs > 2) && at.AreOwn({{0, 1}, {1, 2}}) &&
                      (at(0, 2).IsSoundOther() || at(0, 2).IsOther(libs > 2));
    if (!fits) return NoPoint;
    const bool canBlock = at.IsMovers() && IsCapturedAfterOpponentStone(anchor.State(), at.Other(),
                                                                        at(0, -1), at(1, 1));
    return canBlock ? at(0, -1) : at(2, 0);
  });
}

// The chain's three liberties all lie in a small space on the edge. The owner descends to a; the
// opponent places a stone at b.
//   | . X
//   | a @ O
//   | b . O
//   | . . O
//   | . O X
Cell GuardSmallEdgeSpace(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || !anchor.IsSound()) return NoPoint;
  const auto fits = [](const Shape& at) {
    return at.X() == SecondLine && at.AreFree({{-1, 0}, {-1, 1}}) &&
           at.AreEmpty({{-1, -1}, {-1, -2}, {-1, 2}, {0, 1}, {0, 2}, {-1, 3}}) &&
           at.AreOwn({{1, 0}, {1, 1}, {1, 2}, {0, 3}}) && at.AreOther({{0, -1}, {1, 3}}) &&
           !at(0, -2).IsOwn() && IsBlockingStoneSafe(at) &&
           ChainHasNoWeakNeighbour(at.State(), at.Other(), at.Chain());
  };
  return FirstFitBySide(anchor, {I, V, H, R2, D, R1, R3, A},
                        {.owner = {-1, 0}, .opponent = {-1, 1}}, fits);
}

// A first-line stone has come up to a pair of three liberties. The owner blocks at a; the opponent
// jumps to b.
//     @ O t
//   X a b .
//   -------
Cell BlockOrJumpUnderPair(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || !anchor.IsSound()) return NoPoint;
  const auto fits = [](const Shape& at) {
    return at.Y() == FarSecondLine && at(1, 0).IsOwn() && IsInside(at(2, 0)) &&
           at.AreFree({{0, 1}, {1, 1}}) && at(2, 1).IsEmpty() && at(-1, 1).IsSoundOther(libs > 2) &&
           at(2, 0).LibertiesIfOther() == 1;
  };
  return FirstFitBySide(anchor, {I, V, H, R2, D, R1, R3, A}, {.owner = {0, 1}, .opponent = {1, 1}},
                        fits);
}

// One opposing stone parts two friends on the edge. The owner links up underneath at a; the
// opponent prevents it at b.
//   | . t
//   | b @
//   | a X
//   | . O
Cell LinkUnderneath(const Anchor& anchor) {
  if (!anchor.IsSound()) return NoPoint;
  const auto fits = [](const Shape& at) {
    return at.X() == SecondLine && at.AreFree({{-1, 0}, {-1, -1}, {-1, 1}}) &&
           at.AreEmpty({{-1, 2}, {-1, -2}, {0, -2}, {1, -1}}) && at(0, 1).IsSoundOther() &&
           at(0, -1).IsTerritory() && (at(0, 2).IsSoundOwn() || at(-1, 3).IsSoundOwn());
  };
  return FirstFitBySide(anchor, {I, V, H, R2, D, R1, R3, A},
                        {.owner = {-1, 1}, .opponent = {-1, 0}}, fits);
}

}  // namespace marlowin::firsthit
