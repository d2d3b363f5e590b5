#include "engine/firsthit/first_line.h"

#include "engine/firsthit/first_fit.h"
#include "engine/firsthit/point_kinds.h"

namespace marlowin::firsthit {
namespace {

// Jumps along the edge beneath two opposing stones, the nearer of which has two liberties.
//   | @ X
//   | . .
//   | * X
Cell JumpUnderTwoStones(const Anchor& anchor) {
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {0, 2}, [](const Shape& at) {
    return at.X() == FirstLine && at(1, 0).IsSoundOther(libs == 2) && at(0, 2).IsFree() &&
           at(1, 2).IsOther() &&
           at.AreEmpty({{0, 1}, {0, 3}, {0, 4}, {1, 1}, {2, 2}, {1, 3}, {1, 4}, {2, 3}}) &&
           (at.State().MoveCount > 12 || at(1, 3).IsTerritory());
  });
}

// Connects to a diagonal friend in the gap of an opposing knight's move, with liberties to spare.
//   . O .
//   @ * X
//   X . t
Cell ConnectTowardsTerritory(const Anchor& anchor) {
  const Point link =
      anchor.At(FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {1, 0}, [](const Shape& at) {
        return at(1, 0).IsFree() && at(2, 0).IsOther() && at(2, 0).IsActive() &&
               at(0, 1).IsOther() && at(1, -1).IsOwn() &&
               at.AreEmpty({{0, -1}, {0, -2}, {1, 1}, {2, 1}, {1, 2}}) &&
               (at(2, 1).IsTerritory() || at(1, 2).IsTerritory());
      }));
  return link.LibertiesIfOwn() > 3 ? link : NoPoint;
}

}  // namespace

// A chain of two liberties jumps along the edge, towards the opponent's territory.
//   . . X .
//   X . . t
//   @ . * .
//   -------
Cell JumpAlongEdge(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !IsSoundMovers(anchor)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {2, 0}, [](const Shape& at) {
    return at.Y() == FarFirstLine && at.AreFree({{1, 0}, {2, 0}}) && at(0, -1).IsSoundOther() &&
           at.AreEmpty({{3, 0}, {1, -1}, {2, -1}}) && at(3, -1).IsTerritory() &&
           at(2, -2).IsOther();
  });
}

// A chain of two liberties makes for the opponent's territory: by a jump along the edge, or by
// connecting into a gap of its wall.
Cell RunTowardsTerritory(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || anchor.IsTroubled()) return NoPoint;
  const Cell jump = anchor.IsMovers() ? JumpUnderTwoStones(anchor) : NoPoint;
  return jump != NoPoint ? jump : ConnectTowardsTerritory(anchor);
}

// Turns up round the stone that presses from above.
//   | @ X
//   | . *
Cell HaneUpFromEdge(const Anchor& anchor) {
  if (!IsSoundMovers(anchor)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {1, 1}, [](const Shape& at) {
    return at.X() == FirstLine && at(1, 0).IsSoundOther() && at(1, 1).IsFree() &&
           at.AreEmpty({{0, 1}, {0, 2}, {1, 2}}) &&
           (at(1, 0).Liberties() == 2 || at(2, 1).IsEmpty());
  });
}

// A first-line stone faces an open territory. The owner jumps to b, or crawls to a if the jump
// could be cut; the opponent blocks at a if it has support, and otherwise at c.
//   -------
//   @ a b t
//   . c X .
Cell AdvanceOrBlockAlongEdge(const Anchor& anchor) {
  if (anchor.Liberties() < 2 || !anchor.IsSound()) return NoPoint;
  return anchor.FirstFound({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) -> Cell {
    const bool fits = at.Y() == FirstLine && at.AreFree({{1, 0}, {2, 0}, {1, 1}}) &&
                      IsInside(at(3, 0)) && at.AreEmpty({{3, 1}, {4, 1}, {3, 2}}) &&
                      at(2, 1).IsSoundOther();
    if (!fits) return NoPoint;
    if (at.IsMovers()) return at.AreOther({{0, 1}, {1, 2}}) ? at(1, 0) : at(2, 0);
    return at(0, 1).IsOther() || at(1, 2).IsOther() ? at(1, 0) : at(1, 1);
  });
}

// The jump under a second-line chain of three liberties. Either side takes the point.
//   -------
//   @ . * t
//     X X .
Cell JumpUnderShortChain(const Anchor& anchor) {
  if (anchor.Liberties() < 3 || !anchor.IsSound()) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {2, 0}, [](const Shape& at) {
    return at.Y() == FirstLine && at(1, 0).IsEmpty() && at(2, 0).IsFree() && IsInside(at(3, 0)) &&
           at(1, 1).IsSoundOther(libs == 3) && at(2, 1).IsOther() && at(3, 1).LibertiesIfOwn() == 1;
  });
}

// Crawls one more point towards the opponent's territory.
//   | @
//   | * X
//   | t
Cell CrawlAlongEdge(const Anchor& anchor) {
  if (!IsSoundMovers(anchor)) return NoPoint;
  return FirstFit(anchor, {I, H, V, R2, D, R3, R1, A}, {0, 1}, [](const Shape& at) {
    return at.X() == FirstLine && at(0, 1).IsFree() && at(0, 2).IsTerritory() &&
           at(1, 1).IsSoundOther();
  });
}

}  // namespace marlowin::firsthit
