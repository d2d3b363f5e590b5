#include "engine/firsthit/edge_endgame.h"

#include "engine/firsthit/first_fit.h"
#include "engine/firsthit/point_kinds.h"
#include "engine/reading/capture.h"
#include "engine/reading/sequences.h"

namespace marlowin::firsthit {
namespace {

// No living stone stands in the way along the second line from (0, 1) on.
bool IsClear(const Point& point) { return point.IsEmpty() || point.IsTroubled(); }

// A second-line stone with the point beneath it still open, and territory running on from (0, 1).
bool IsOpenEndOfTerritory(const Shape& at) {
  return at.X() == SecondLine && IsOpen(at(-1, 0)) && at(0, 1).IsTerritory() &&
         at.AreEmpty({{-1, 1}, {-1, 2}}) && IsClear(at(1, 1)) &&
         (IsClear(at(0, 3)) || at(0, 3).IsOffBoard());
}

// A second-line stone with a sound opposing stone beside it at (0, 1), and a free point beneath.
bool IsBlockedOnSecondLine(const Shape& at) {
  return at.X() == SecondLine && at(-1, 0).IsFree() && at(0, 1).IsSoundOther();
}

// The same with territory on the first line behind each of the two stones.
bool IsEdgeBorder(const Shape& at) {
  return IsBlockedOnSecondLine(at) && at(-1, 1).IsFree() && at(-1, -1).IsTerritory() &&
         at(-1, 2).IsTerritory();
}

// The territory next to the chain, `near` and `below` apart, amounts to one liberty at most. A
// point counts once for each stone that it touches.
bool HasAtMostOneOtherOutlet(const Point& stone, Cell near, Cell below) {
  int outlets = 0;
  for (const Cell member : StonesOfChain(stone.State(), stone.Chain())) {
    outlets += CountOf(stone.At(member).Neighbours(), [&](const Point& next) {
      return next.IsTerritory() && next != near && next != below;
    });
  }
  return outlets <= 1;
}

// The point above the stone is all that joins it to a friend, and it has little else to live on.
Cell FindCutAboveStone(GameState& state, const Shape& above) {
  const auto hangsByDiagonal = [](const Shape& at) {
    return at(0, 1).IsTerritory() && at.AreEmpty({{-1, 1}, {0, 2}, {-1, 2}}) && at(1, 1).IsOwn() &&
           HasAtMostOneOtherOutlet(at, at(0, 1), at(-1, 1));
  };
  const Point cut = above(1, 0);
  const bool matters = cut.IsFree() && cut.Status() == NeutralRegion &&
                       AnyOf(BothSides(above), hangsByDiagonal) &&
                       (above.IsMovers() || !IsCapturedAfterPlay(state, above.Other(), cut));
  return matters ? cut : NoPoint;
}

// A first-line stone could jump to b. An owner with two eyes blocks at a; any other takes b.
//   | X
//   | a .
//   | b @
//   | t
Cell FindBlockAgainstEdgeJump(GameState& state, const Shape& at) {
  const Point landing = at(-1, 0);
  const Point block = at(-1, -1);
  const bool fits =
      IsOpen(landing) && block.IsFree() && at(-1, 1).IsFree() && at(-1, 1).IsTerritory() &&
      at(0, -1).IsEmpty() && at(-1, -2).IsSoundOther(libs > 2) &&
      (at.IsMovers() || !IsCapturedAfterExchange(state, at.Other(), landing, at(-1, 1), block));
  if (!fits) return NoPoint;
  return at.IsMovers() && EyeDigit(at.GroupMarkSnapshot()) >= TwoEyes ? block : landing;
}

}  // namespace

// An opposing stone stands on the first line, with territory ahead of it. Either side takes the
// next point.
//   | X
//   | * @
//   | . .
//   | . .
//   |   t
Cell BlockFirstLineHane(const Anchor& anchor) {
  if (!anchor.IsSound() || !StandsOn(anchor, SecondLine)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 0}, [](const Shape& at) {
    return at.X() == SecondLine && at(-1, 0).IsFree() && at(-1, -1).IsSoundOther(libs > 2) &&
           at.AreEmpty({{0, 1}, {-1, 1}, {0, 2}, {-1, 2}}) && !at(1, 1).IsOwn() &&
           IsInside(at(0, 3));
  });
}

// Hanes under the end of the opponent's wall, where its territory lies open.
//   | . X
//   | * @
//   | . t
Cell HaneIntoTerritory(const Anchor& anchor) {
  if (!anchor.IsOpponents() || !anchor.IsActive() || anchor.Size() < 2) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 0}, [&](const Shape& at) {
    return IsOpenEndOfTerritory(at) && (at(0, -1).IsOther() || at(-1, -1).IsOther()) &&
           (at(0, 2).IsTerritory() || at(0, 2).IsTroubled()) && at(0, 1).LibertiesIfOther() > 2 &&
           !IsCapturedAfterPlay(anchor.State(), at.Other(), at(-1, 0));
  });
}

// Descends to the edge where the opponent could safely come into the territory.
Cell DescendToCloseTerritory(const Anchor& anchor) {
  if (!anchor.IsMovers() || !anchor.IsActive()) return NoPoint;
  const auto isApproached = [](const Shape& at) {
    return at(0, -1).IsOther() || at(-1, -1).IsOther() ||
           (at.AreEmpty({{0, -1}, {-1, -1}}) && at.AreOther({{0, -2}, {-1, -2}}));
  };
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 0}, [&](const Shape& at) {
    return IsOpenEndOfTerritory(at) && isApproached(at) && IsClear(at(0, 2)) &&
           !IsCapturedAfterPlay(anchor.State(), at.Other(), at(-1, 0));
  });
}

// A stone of three liberties, open above, is all that guards a territory.
//   | . X
//   | * @ .
//   | . t
Cell PlayUnderLoneGuard(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || !anchor.IsSound()) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 0}, [](const Shape& at) {
    return at.X() == SecondLine && at(-1, 0).IsFree() && at.AreEmpty({{-1, -1}, {-1, 1}, {1, 0}}) &&
           IsInside(at(0, 1)) && at(0, -1).IsSoundOther(libs > 2) &&
           at(0, 1).LibertiesIfOther() > 2 && at(1, 0).LibertiesIfOther() > 1;
  });
}

// Descends beside a pair of three liberties, which will then find the next move hard to block.
//   | . t
//   | * @
//   | . X
//   | t X
Cell DescendBesideShortPair(const Anchor& anchor) {
  if (!IsSoundMovers(anchor)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 0}, [](const Shape& at) {
    return IsBlockedOnSecondLine(at) && at(0, 1).Liberties() == 3 && at(0, 2).IsOther() &&
           at.AreEmpty({{-1, -1}, {-1, 1}, {-1, 3}, {0, 3}}) && at(0, -1).IsTerritory() &&
           at(-1, 2).IsTerritory() && at(-1, 1).LibertiesIfOther() == 3;
  });
}

// Three stones on the second line have four liberties, and territory past their far end.
Cell PlayUnderEndOfRow(const Anchor& anchor) {
  if (anchor.Liberties() != 4 || !anchor.IsSound() || anchor.HasAtariNeighbour()) {
    return NoPoint;
  }
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 0}, [](const Shape& at) {
    return at.X() == SecondLine && at(-1, 0).IsFree() && at.AreOwn({{0, -1}, {0, -2}}) &&
           at.AreEmpty({{-1, -1}, {-1, -2}}) &&
           (at(0, 1).IsSoundOther() || at(-1, 1).IsSoundOther()) && IsInside(at(0, -3)) &&
           at(0, -3).LibertiesIfOther() > 1;
  });
}

// A first-line stone has come up to a chain of three liberties, the third of which the opponent
// can take as well.
//   | X
//   | * @
//   | . t
Cell BlockBeforeLibertiesRunOut(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || !anchor.IsSound()) return NoPoint;
  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.X() == SecondLine && at(-1, 0).IsFree() && at(0, 1).IsTerritory() &&
           at(-1, 1).IsEmpty() && at(-1, -1).IsSoundOther(libs > 2);
  });
  if (!match) return NoPoint;
  const Shape& at = *match;
  return IsTwoPointSafeExtension(at.State(), at.Other(), at, at(0, 1), at(-1, 0)) ? at(-1, 0)
                                                                                  : NoPoint;
}

// A chain of two liberties descends before the opponent gives atari there.
Cell DescendWithTwoLiberties(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !IsSoundMovers(anchor) || IsTwoTwoPoint(anchor)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 0}, [](const Shape& at) {
    return at.X() == SecondLine && at(-1, 0).IsFree() && IsInside(at(0, -1)) &&
           at(-1, -1).IsEmpty() && !at(-1, 1).IsOwn() &&
           (at(0, 1).IsSoundOther() || at(-1, 1).IsSoundOther());
  });
}

// The plain first-line hane at a border: the owner's at a, the opponent's at b.
//   X a |
//   @ b |
//   t . |
Cell HaneAtBorder(const Anchor& anchor) {
  if (!anchor.IsSound()) return NoPoint;
  return anchor.FirstFound({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) -> Cell {
    const bool fits = at.X() == FarSecondLine && at(1, 0).IsFree() && at(0, 1).IsTerritory() &&
                      at.AreEmpty({{1, -1}, {1, 1}, {0, 2}, {1, 2}}) && at(0, -1).IsSoundOther();
    if (!fits) return NoPoint;
    return at.IsMovers() && at(1, -1).IsFree() ? at(1, -1) : at(1, 0);
  });
}

// Two territories meet on the edge. Hanes at a with liberties to spare, or else descends to b.
//   | t
//   | b @
//   | a X
//   | t
Cell HaneOrDescendAtBorder(const Anchor& anchor) {
  if (!IsSoundMovers(anchor)) return NoPoint;
  return anchor.FirstFound({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) -> Cell {
    if (!IsEdgeBorder(at) || !at(-1, -1).IsFree()) return NoPoint;
    return at(-1, 0).LibertiesIfOwn() > 4 ? at(-1, 1) : at(-1, 0);
  });
}

// The same border where the mover's own point behind it is no longer free: the hane.
Cell HaneAtClosedBorder(const Anchor& anchor) {
  if (!IsSoundMovers(anchor)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 1}, IsEdgeBorder);
}

// With territory behind only one of the two stones: descends to guard the mover's, or hanes to
// enter the opponent's.
Cell FinishOneSidedBorder(const Anchor& anchor) {
  if (!IsSoundMovers(anchor)) return NoPoint;
  return anchor.FirstFound({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) -> Cell {
    if (!IsBlockedOnSecondLine(at) || at(-1, 0).IsTerritory()) return NoPoint;
    if (at(-1, -1).IsTerritory() && !at(-1, 1).IsOwn()) return at(-1, 0);
    return at(-1, 1).IsFree() && at(-1, 2).IsTerritory() ? at(-1, 1) : NoPoint;
  });
}

// A second-line stone holds the way into a territory, which can be forced above it or beneath it.
Cell GuardWaysPastStone(const Anchor& anchor) {
  if (!anchor.IsSound()) return NoPoint;
  GameState& state = anchor.State();
  return anchor.FirstFound({I, H, D, R3}, [&](const Shape& at) {
    if (at.X() != SecondLine) return NoPoint;
    if (const Cell cut = FindCutAboveStone(state, at); cut != NoPoint) return cut;
    return FirstAnswer(BothSides(at),
                       [&](const Shape& side) { return FindBlockAgainstEdgeJump(state, side); });
  });
}

}  // namespace marlowin::firsthit
