#include "engine/firsthit/third_line.h"

#include "engine/firsthit/first_fit.h"
#include "engine/firsthit/point_kinds.h"
#include "engine/reading/sequences.h"
#include "engine/shapes/ratings.h"

namespace marlowin::firsthit {
namespace {

// A third-line chain with an opposing stone at its end, and room underneath for either to hane.
//   | . . O
//   | . . @
//   | . * X
bool HasRoomForHane(const Shape& at) {
  return at.X() == ThirdLine && at(0, 1).IsOther() && at(0, -1).IsOwn() &&
         at.AreFree({{-1, -1}, {-1, 1}}) && at.AreEmpty({{-1, 0}, {-2, 0}, {-1, 2}, {-2, 1}});
}

// The middle of three stones in a row on the third line, with nothing beneath them.
bool IsOpenWall(const Shape& at) {
  return at.X() == ThirdLine && at.AreOwn({{0, 1}, {0, -1}}) && at.AreFree({{-1, -1}, {-1, 1}}) &&
         at.AreEmpty({{-1, 0}, {-2, 0}, {-2, -1}, {-2, 1}});
}

// Nothing of the owner's lies behind the second-line stone from which the jump starts.
bool IsMonkeyJumpSafe(const Shape& at) {
  const bool canBeCutOff = at(0, 2).IsSoundOwn() && at(-1, 3).LibertiesIfOwn() > 1;
  return at(0, 1).IsOwn() && !LacksEyes(at(-1, 2)) && !canBeCutOff;
}

}  // namespace

// The descent keeps dead stones from linking up underneath with the sound stone on the other side.
//   | . . X    dead
//   | . . .
//   | . * @
//   | . . X
Cell DescendAgainstDeadStones(const Anchor& anchor) {
  if (!anchor.IsSound() || !StandsOn(anchor, ThirdLine)) return NoPoint;
  const auto isDeadOther = [](const Point& stone) { return stone.IsOther() && stone.IsDead(); };
  const auto leavesWay = [](const Point& point) {
    return point.IsEmpty() || point.IsOwn(libs == 2);
  };
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 0}, [&](const Shape& at) {
    return HasOpenEdge(at) && at(-1, 0).IsFree() && leavesWay(at(-1, -1)) && leavesWay(at(-1, 1)) &&
           at(0, 1).IsSoundOther() && at.AreEmpty({{0, -1}, {-1, -2}}) && !at(-1, -3).IsOwn() &&
           (isDeadOther(at(0, -2)) ||
            (at(0, -2).IsEmpty() && !at(1, -1).IsOwn() && isDeadOther(at(0, -3))));
  });
}

// A third-line stone peeps at the jump from the fourth line to the second. Both sides want the
// point beneath it.
//   | . * X .
//   | . O . @
//   | . . . O
Cell PlayBeneathPeep(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !anchor.IsSound()) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-2, -1}, [](const Shape& at) {
    return at.X() == FourthLine && at.AreOwn({{-2, 0}, {0, 1}}) && at(-1, -1).IsSoundOther() &&
           at.AreFree({{-2, -1}, {-2, 1}}) &&
           at.AreEmpty({{-1, 0}, {-1, -2}, {-1, 2}, {-3, -1}, {-3, 1}, {-1, 1}, {-2, -2}});
  });
}

// The diagonal move where two territories meet on the second line.
//   | . t .
//   | . . @
//   | . * .
//   | . . X
//   | . t .
Cell DiagonalBetweenTerritories(const Anchor& anchor) {
  if (!IsSoundMovers(anchor) || !StandsOn(anchor, ThirdLine)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 1}, [](const Shape& at) {
    return at.X() == ThirdLine && at(-1, 1).IsFree() && at(0, 2).IsSoundOther() &&
           at.AreEmpty({{-1, 0}, {-2, 0}, {-1, -2}, {-1, 2}, {0, 1}, {-1, 4}}) &&
           at(-1, -1).IsTerritory() && at(-1, 3).IsTerritory();
  });
}

// A wall of three liberties lies between two territories. Both sides want the point under the end
// at which a strong opposing stone stands.
Cell PlayUnderEndOfWall(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || !anchor.IsSound()) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 1}, [](const Shape& at) {
    return IsOpenWall(at) && at.AreEmpty({{-1, -2}, {-2, -2}, {-1, 2}, {-2, 2}}) &&
           IsInside(at(-1, -3)) && IsInside(at(-1, 3)) && at(0, 2).IsSoundOther(libs > 2);
  });
}

// The opponent has reached the first line. Descends, or gives way at a where it is well backed.
//   | . a .
//   | . * @
//   | X . X
Cell StopSlideIntoTerritory(const Anchor& anchor) {
  if (!IsSoundMovers(anchor) || !StandsOn(anchor, ThirdLine)) return NoPoint;
  return anchor.FirstFound({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) -> Cell {
    const bool fits = at.X() == ThirdLine && at(0, 1).IsSoundOther() &&
                      at(-2, 1).Status() == at(0, 1).Status() && at(-1, -1).IsTerritory() &&
                      at.AreFree({{-1, 0}, {-1, -1}, {-1, 1}}) &&
                      at.AreEmpty({{-2, 0}, {-2, -1}, {-1, -2}});
    if (!fits) return NoPoint;
    const bool isBacked = at(-1, 2).IsOther() || at(-2, 2).IsOther();
    return at(0, -1).IsEmpty() && isBacked ? at(-1, -1) : at(-1, 0);
  });
}

// A second-line stone faces an open territory. The owner blocks at a; the opponent makes the monkey
// jump to b.
//   | b t .
//   | . . @
//   | . a
//   | . X
Cell BlockOrMonkeyJump(const Anchor& anchor) {
  if (!anchor.IsSound() || !StandsOn(anchor, ThirdLine)) return NoPoint;
  const auto fits = [](const Shape& at) {
    return at.X() == ThirdLine && at(-1, 2).IsSoundOther(libs > 2) && at(-1, -1).IsTerritory() &&
           at.AreFree({{-1, -1}, {-2, -1}, {-1, 1}, {-2, 1}}) &&
           at.AreEmpty({{-1, 0}, {-2, 0}, {-2, -2}, {-2, 2}, {-1, -2}}) && !at(0, 1).IsOther() &&
           (at.IsMovers() || IsMonkeyJumpSafe(at));
  };
  return FirstFitBySide(anchor, {I, V, H, R2, D, R1, R3, A},
                        {.owner = {-1, 1}, .opponent = {-2, -1}}, fits);
}

// Plays under the end of an opposing third-line chain that is short of liberties.
Cell UndercutShortChain(const Anchor& anchor) {
  if (!IsSoundOpponents(anchor)) return NoPoint;
  if (anchor.Liberties() == 2) {
    return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 1}, HasRoomForHane);
  }
  if (anchor.Liberties() != 3) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 1}, [](const Shape& at) {
    return IsOpenWall(at) && at(-1, -2).IsOwn() && at(0, 2).IsOther(libs > 2) &&
           at(0, -2).Liberties() > 1 && at.AreEmpty({{-1, -3}, {-2, -3}, {-1, -4}, {-1, 2}});
  });
}

// A third-line chain that is short of liberties hanes under the stone at its end.
Cell HaneFromShortChain(const Anchor& anchor) {
  if (!IsSoundMovers(anchor)) return NoPoint;
  if (anchor.Liberties() == 2) {
    return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 1}, [](const Shape& at) {
      return HasRoomForHane(at) && (!at.IsCopy(A) || at(0, 2).IsEmpty());
    });
  }
  if (anchor.Liberties() != 3) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 2}, [](const Shape& at) {
    return IsOpenWall(at) && at(-1, -2).IsOwn() && at(0, 2).IsSoundOther() && at(-1, 2).IsFree() &&
           at.AreEmpty({{-1, -3}, {-1, 3}});
  });
}

// A strong stone touches a third-line stone. The owner descends there; the opponent hanes.
//   | . . X
//   | . * @
//   | . . .
Cell DescendFromContact(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || !anchor.IsSound() || !StandsOn(anchor, ThirdLine)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 0}, [](const Shape& at) {
    return HasOpenEdge(at) && at(0, -1).IsSoundOther(libs > 2) && at(-1, 0).IsFree() &&
           at.AreEmpty({{-1, -1}, {-1, 1}, {0, 1}, {1, 1}, {0, 2}, {-1, 2}}) &&
           (at.State().MoveCount > 9 || at(1, 0).IsEmpty());
  });
}

// A bent chain of three liberties is blocked on the second line. The owner hanes at a, and the
// opponent at b.
//   | a X
//   | b O @
//   | . . O X
//   | . t .
Cell HaneAtFootOfBentChain(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || !anchor.IsSound() || !StandsOn(anchor, ThirdLine)) return NoPoint;
  const auto fits = [](const Shape& at) {
    return at.X() == ThirdLine && at.AreOwn({{-1, 0}, {0, 1}}) &&
           at(-1, -1).IsSoundOther(libs > 2) && at(1, 1).IsSoundOther() &&
           at.AreFree({{-2, 0}, {-2, -1}, {-2, 1}, {-1, 1}}) && IsInside(at(-1, 2)) &&
           at(0, 2).IsEmpty() && (at(0, 3).IsEmpty() || at(-1, 3).IsEmpty());
  };
  return FirstFitBySide(anchor, {I, V, H, R2, D, R1, R3, A},
                        {.owner = {-2, -1}, .opponent = {-2, 0}}, fits);
}

// A second-line stone could jump under a chain of three liberties. Either side takes that point.
//   | . X
//   | . . @
//   | . * O
//   | . t .
Cell TakeJumpUnderChain(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || !anchor.IsSound() || !StandsOn(anchor, ThirdLine)) return NoPoint;
  if (anchor.IsMovers() && anchor.State().MoveCount <= 10) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 1}, [](const Shape& at) {
    return HasOpenEdge(at) && at(0, 1).IsOwn() && at(-1, -1).IsSoundOther(libs > 2) &&
           at(-1, 1).IsFree() && IsInside(at(-1, 2)) && at.AreEmpty({{0, 2}, {0, 3}, {-1, 3}});
  });
}

// Two territories face each other across a wider gap. The diagonal move at a if the opponent is
// one point away, the knight's move to b if it is two.
//   | . t .
//   | . . @
//   | . a .
//   | . b
Cell SlideBetweenTerritories(const Anchor& anchor) {
  if (!IsSoundMovers(anchor)) return NoPoint;
  return anchor.FirstFound({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) -> Cell {
    const bool fits = at.X() == ThirdLine && at.AreEmpty({{-1, 0}, {-2, 0}, {0, 1}, {-1, 3}}) &&
                      at.AreFree({{-1, 1}, {-1, 2}}) && at(-1, -1).IsTerritory() &&
                      at(-1, 4).IsTerritory();
    if (!fits) return NoPoint;
    if (at(0, 2).IsSoundOther() && at(-1, 3).IsTerritory()) return at(-1, 1);
    return at(0, 2).IsEmpty() && at(0, 3).IsSoundOther() ? at(-1, 2) : NoPoint;
  });
}

// The second-line hane where two territories touch.
//   | . t
//   | . . @
//   | . * X
//   | . t
Cell HaneBetweenTerritories(const Anchor& anchor) {
  if (!IsSoundMovers(anchor)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 1}, [](const Shape& at) {
    return HasOpenEdge(at) && at(-1, 1).IsFree() && at(0, 1).IsSoundOther() &&
           at(-1, -1).IsTerritory() && at(-1, 2).IsTerritory();
  });
}

// A chain of three liberties holds a stone in atari. The opponent makes use of it from a; the owner
// blocks at b if the stone cannot run even then, and otherwise takes it at c.
//   | X
//   | b O @ X
//   | . O X
//   | . a c
Cell SettleStoneInAtari(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || !anchor.IsSound()) return NoPoint;
  return anchor.FirstFound({I, V, H, R2, D, R1, R3, A}, [&](const Shape& at) -> Cell {
    const bool fits = at.X() == ThirdLine && at.AreOwn({{-1, 0}, {-1, 1}}) &&
                      at(1, 0).IsSoundOther() && at(0, 1).IsOther(libs == 1) &&
                      at(0, 1).Size() == 1 && at(-2, -1).IsOther(libs > 2) &&
                      at.AreFree({{-2, 0}, {0, 2}, {-1, 2}}) &&
                      at.AreEmpty({{-2, 2}, {-2, 1}, {-1, 3}, {-2, 3}}) &&
                      (at(0, 3).IsEmpty() || at(1, 1).Liberties() == 2);
    if (!fits) return NoPoint;
    if (at.IsOpponents()) return at(-1, 2);
    const bool staysCaught =
        IsCapturedAfterOpponentStone(anchor.State(), at.Other(), at(-2, 0), at(0, 2));
    return staysCaught ? at(-2, 0) : at(0, 2);
  });
}

}  // namespace marlowin::firsthit
