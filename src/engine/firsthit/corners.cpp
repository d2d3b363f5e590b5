#include "engine/firsthit/corners.h"

#include "engine/firsthit/point_kinds.h"

namespace marlowin::firsthit {
namespace {

// Tries `find` in those orientations that put the anchor in column `x` and row `y`, near the upper
// left corner. On the corner's diagonal there are two.
template <class Find>
Cell FindInCorner(const Anchor& anchor, int x, int y, Find find) {
  return anchor.FirstFound({I, D, V, R3, R1, H, A, R2}, [&](const Shape& at) -> Cell {
    return at.X() == x && at.Y() == y ? find(at) : NoPoint;
  });
}

}  // namespace

// An opposing stone has come under a 3-3 stone. Either side takes the way into the corner.
//   +--------
//   | . . .
//   | . . . t
//   | . * @
//   |   X
Cell BlockAtThreeThree(const Anchor& anchor) {
  if (!anchor.IsSound()) return NoPoint;
  return FindInCorner(anchor, ThirdLine, ThirdLine, [](const Shape& at) {
    const bool fits = at.AreEmpty({{-2, -2}, {-2, -1}, {-2, 0}, {-1, -2}, {-1, -1}, {0, -2}}) &&
                      at.AreFree({{-1, 0}, {0, -1}}) && at(-1, 1).IsSoundOther(libs < 4) &&
                      at(1, -1).IsTerritory();
    return fits ? at(-1, 0) : NoPoint;
  });
}

// Takes the 3-3 point of a corner that is still empty.
Cell TakeEmptyCorner(GameState& state) {
  return FirstFoundInCorners(state, state.MoverColour(), {I, V, H, R2}, [](const Shape& at) {
    const bool isEmpty = at.AreEmpty({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 3}}) &&
                         at.AreEmpty({{2, 4}, {3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}});
    return isEmpty && at(2, 2).IsFree() ? at(2, 2) : NoPoint;
  });
}

// A first-line stone has come up to the opponent's 2-2 stone. Either side takes the 1-2 point.
//   +----
//   | . t
//   | * X
//   | @
Cell CrawlIntoCorner(const Anchor& anchor) {
  if (anchor.Liberties() > 3 || !anchor.IsSound()) return NoPoint;
  return FindInCorner(anchor, FirstLine, ThirdLine, [](const Shape& at) {
    const bool fits = at.AreFree({{0, -1}, {1, -2}}) && at(0, -2).IsEmpty() &&
                      at(1, -1).IsSoundOther() && at(1, -2).IsTerritory();
    return fits ? at(0, -1) : NoPoint;
  });
}

// A pair on the 2-2 point is pressed from the side, and both sides want the 2-1 point. An owner
// with a friend further along hanes at a instead.
//   +------
//   | . * a
//   | . @ X
//   | . O X
Cell TakeTwoOnePoint(const Anchor& anchor) {
  if (!anchor.IsSound()) return NoPoint;
  return FindInCorner(anchor, SecondLine, SecondLine, [](const Shape& at) -> Cell {
    const bool fits = at(1, 1).IsSoundOther() && at(1, 0).IsOther() &&
                      at.AreOwn({{0, 1}, {1, 3}}) && at.AreFree({{-1, 0}, {0, -1}}) &&
                      !at(2, -1).IsOwn() &&
                      at.AreEmpty({{-1, -1}, {-1, 1}, {1, -1}, {0, 2}, {0, 3}, {1, 2}});
    if (!fits) return NoPoint;
    const bool canLinkUp = at(2, -1).IsEmpty() && (at(2, 0).IsSoundOwn() || at(3, -1).IsSoundOwn());
    return at.IsMovers() && canLinkUp ? at(1, -1) : at(0, -1);
  });
}

// A lone 2-2 stone of two liberties joins its friend on the edge.
//   +------
//   | . . .
//   | * @ X
//   | O X
Cell ConnectTwoTwoStone(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !IsSoundMovers(anchor) || anchor.Size() != 1) return NoPoint;
  return FindInCorner(anchor, SecondLine, SecondLine, [](const Shape& at) {
    const bool fits = at(1, 0).IsSoundOther() && at(0, 1).IsSoundOther() &&
                      at(-1, 1).IsOwn(libs == 2) &&
                      at.AreEmpty({{-1, 0}, {0, -1}, {-1, -1}, {1, -1}});
    return fits ? at(-1, 0) : NoPoint;
  });
}

// One 1-2 point is taken, and the other side has the 2-2 point or the corner itself. Either side
// takes the other 1-2 point.
Cell TakeOtherOneTwoPoint(const Anchor& anchor) {
  if (!anchor.IsSound()) return NoPoint;
  return FindInCorner(anchor, FirstLine, SecondLine, [](const Shape& at) {
    const bool fits = at(1, -1).IsFree() && AreStoneAndSpace(at.Other(), at(0, -1), at(1, 0)) &&
                      at(1, 0).IsSound();
    return fits ? at(1, -1) : NoPoint;
  });
}

}  // namespace marlowin::firsthit
