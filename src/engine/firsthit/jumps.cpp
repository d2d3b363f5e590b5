#include "engine/firsthit/jumps.h"

#include "engine/firsthit/first_fit.h"
#include "engine/firsthit/point_kinds.h"

namespace marlowin::firsthit {
namespace {

// An opposing stone peeps at the gap from (1, -1), and there is little room on the other side.
bool IsPeepedAndCramped(const Shape& at) {
  const auto isSafe = [](const Point& point) { return point.IsEmpty() || point.Liberties() > 1; };
  return at(1, -1).IsOther(libs > 2) && isSafe(at(0, 1)) && isSafe(at(2, 1)) &&
         at(1, 1).LibertiesIfOwn() == 3;
}

// The stone at this end has two liberties, so a wedge would be atari.
bool IsShortEnd(const Shape& at) {
  return at.Liberties() == 2 && at(0, 1).IsSound() && at(0, -1).IsSound() &&
         (at(0, 1).IsOther() || at(0, -1).IsOther());
}

bool IsThinJump(const Shape& at) {
  const int mark = at(1, 0).KeyPoint();
  return at(2, 0).IsOwn() && at(1, 0).IsFree() && mark != key::None &&
         mark <= key::SharedSideMark && !(at.Liberties() > 4 && at(2, 0).Liberties() > 4) &&
         (AnyOf(BothSides(at), IsPeepedAndCramped) ||
          (at.AreEmpty({{1, -1}, {1, 1}}) && AnyOf(BothEnds(at), IsShortEnd)));
}

// The owner has better than the solid connection: a bamboo joint, or a tiger's mouth on the side
// away from its territory.
Cell FindShapelyConnection(const Shape& jump) {
  for (const Shape& side : BothSides(jump.IsCopy(D) ? jump.FlipY() : jump)) {
    for (const Shape& at : BothEnds(side)) {
      if (at(0, 1).IsFree() && at(2, 1).IsOwn()) return at(0, 1);
    }
  }
  const auto isPressed = [](const Shape& at) {
    return at(0, -1).IsOther() && at(0, 1).IsTerritory();
  };
  for (const Shape& side : BothSides(jump)) {
    if (AnyOf(BothEnds(side), isPressed)) return side(1, -1);
  }
  return jump(1, 0);
}

// The stones of `colour` on the points; 0 unless all the others are empty.
int CountAlone(Colour colour, std::initializer_list<Point> points) {
  int count = 0;
  for (const Point& point : points) {
    if (point.Holds(colour)) {
      ++count;
    } else if (!point.IsEmpty()) {
      return 0;
    }
  }
  return count;
}

// The owner's stones are not next to the jump on this side, and an opposing wall stands beyond.
bool IsFlankedByWall(const Shape& at) {
  const auto wallStones = [&](int dy) {
    return CountAlone(at.Other(), {at(0, dy), at(1, dy), at(2, dy)});
  };
  return at(1, 1).IsEmpty() && CountAlone(at.Own(), {at(0, 1), at(2, 1)}) == 0 &&
         (wallStones(2) == 3 || (wallStones(2) == 2 && wallStones(3) > 0));
}

// Both liberties of a lone stone are mouths that the attacker cannot enter. It peeps at the two.
//   . O . .
//   O . * .
//   . @ . O
//   . . O .
Cell PeepAtTwoMouths(const Anchor& anchor) {
  return FirstFit(anchor, {I, R2, V, H}, {1, -1}, [](const Shape& at) {
    return at(1, 0).IsSelfAtari() && at(0, -1).IsSelfAtari() &&
           at.AreOwn({{-1, -1}, {1, 1}, {2, 0}, {0, -2}}) &&
           (at(-1, -1).Liberties() == 2 || at(1, 1).Liberties() == 2) && at(1, -1).IsFree() &&
           at.AreEmpty({{2, -1}, {1, -2}});
  });
}

// Two jumps leave a lone stone at a right angle, with a strong opposing stone near.
//   @ . O
//   . * X
//   O . .
Cell PlayInAngleOfJumps(const Anchor& anchor) {
  if (!anchor.AreFree({{-1, -1}, {-1, 1}, {1, -1}, {1, 1}})) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2}, {1, 1}, [](const Shape& at) {
    return at.AreOwn({{2, 0}, {0, 2}}) && at.AreEmpty({{1, 0}, {0, 1}}) &&
           (at(2, -1).IsEmpty() || at(-1, 2).IsEmpty()) &&
           (at(2, 0).Liberties() < 4 || at(0, 2).Liberties() < 4) &&
           (at(2, 1).IsOther(libs > 2) || at(1, 2).IsOther(libs > 2));
  });
}

}  // namespace

// Connects a jump, with atari on the stone that peeps at it.
//   @ * O
//   . X .
Cell ConnectJumpWithAtari(const Anchor& anchor) {
  if (!anchor.IsMovers()) return NoPoint;
  return FirstFit(anchor, {I, V, D, R1}, {1, 0}, [](const Shape& at) {
    return at(1, 1).IsOther(libs == 2) && at(1, 1).IsActive() && at(1, 0).IsFree() &&
           at(2, 0).IsOwn() && !at.AnyOwn({{0, -1}, {1, -1}, {2, -1}}) &&
           at(1, 0).LibertiesIfOther() > 1;
  });
}

// One end of a jump is short of liberties. An atari on the stone that presses it covers the gap.
//   @ . O
//   X * .
Cell CoverJumpWithAtari(const Anchor& anchor) {
  if (!IsSoundMovers(anchor)) return NoPoint;
  return anchor.FirstFound({I, D}, [](const Shape& jump) -> Cell {
    if (!jump(2, 0).IsOwn() || !jump.AreFree({{1, 0}, {1, -1}, {1, 1}}) ||
        jump(1, 0).KeyPoint() == key::None) {
      return NoPoint;
    }
    for (const Shape& end : BothEnds(jump)) {
      for (const Shape& at : BothSides(end)) {
        if (at.Liberties() == 2 && at(0, 1).IsSoundOther(libs == 2) && at(0, -1).IsEmpty() &&
            at(0, -1).IsSound()) {
          return at(1, 1);
        }
      }
    }
    return NoPoint;
  });
}

// A jump away from the edge can really be cut. The owner connects; the opponent wedges.
Cell MendOrSplitThinJump(const Anchor& anchor) {
  if (anchor.Line() < 3 || anchor.Status() <= DeadLimit) return NoPoint;
  const auto jump = anchor.FirstMatch({I, D}, IsThinJump);
  if (!jump) return NoPoint;
  const bool hasChoice = anchor.IsMovers() && jump->AreFree({{1, -1}, {1, 1}});
  return hasChoice ? FindShapelyConnection(*jump) : (*jump)(1, 0);
}

// A jump along the second line is peeped at from above.
//   | . @ .
//   | . * X
//   | . O .
Cell FillSecondLineJump(const Anchor& anchor) {
  if (!anchor.IsSound() || !StandsOn(anchor, SecondLine)) return NoPoint;
  return FirstFit(anchor, {I, H, D, R3}, {0, 1}, [](const Shape& at) {
    return at.X() == SecondLine && at(0, 1).IsFree() && at(0, 2).IsOwn(libs > 1) &&
           at(-1, 1).IsEmpty() && (at(-1, 0).IsEmpty() || at(-1, 2).IsEmpty()) &&
           at(1, 1).IsSoundOther(libs > 2);
  });
}

// A jump from the third line to the centre is peeped at, with open space on its other side.
//   | . . . X .
//   | . . @ * O
Cell FillJumpToCentre(const Anchor& anchor) {
  if (anchor.Liberties() > 4 || !anchor.IsSound() || !StandsOn(anchor, ThirdLine)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {1, 0}, [](const Shape& at) {
    return at.X() == ThirdLine && at(1, 0).IsFree() && at(2, 0).IsOwn() &&
           at(1, -1).IsOther(libs > 2) &&
           at.AreEmpty({{0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}});
  });
}

// Wedges into a jump of a group without two eyes, where walls wait on both sides.
Cell WedgeBetweenWalls(const Anchor& anchor) {
  if (!IsSoundOpponents(anchor)) return NoPoint;
  return FirstFit(anchor, {I, D}, {1, 0}, [](const Shape& at) {
    return at(2, 0).IsOwn() && at(1, 0).IsFree() && at.X() > FirstLine && at.X() < FarThirdLine &&
           EdgeDistance(at.Y()) > 3 &&
           (at.GroupEyeDigit() < TwoEyes || at(2, 0).GroupEyeDigit() < TwoEyes) &&
           AllOf(BothSides(at), IsFlankedByWall);
  });
}

// A stone of two liberties is attached to one end of a jump. The owner gives atari on it; the
// opponent extends and peeps.
//   @ . O
//   X * .
Cell AtariAttachmentToJump(const Anchor& anchor) {
  if (!anchor.IsSound()) return NoPoint;
  const auto hasAttachment = [](const Shape& at) {
    return at(0, 1).IsSoundOther(libs == 2) && at.AreEmpty({{0, 2}, {2, 1}});
  };
  return FirstFit(anchor, {I, V, D, R1}, {1, 1}, [&](const Shape& at) {
    return at(2, 0).IsSoundOwn() && at.AreFree({{1, 0}, {1, 1}}) && !at(1, 2).IsOther() &&
           AnyOf(BothEnds(at), hasAttachment);
  });
}

// One point peeps at both jumps from a lone stone, or guards both.
Cell PlayBetweenTwoJumps(const Anchor& anchor) {
  if (anchor.Size() != 1 || !anchor.IsSound()) return NoPoint;
  if (anchor.IsOpponents(libs == 2)) return PeepAtTwoMouths(anchor);
  return anchor.Liberties() == 4 ? PlayInAngleOfJumps(anchor) : NoPoint;
}

// A jump along the second line is pressed from above, and a tiger's mouth at a would be short of
// liberties. The owner plays there unless opposing stones are near; otherwise the gap is taken.
//   | . @ X
//   | . * a
//   | . O
Cell GuardPressedJump(const Anchor& anchor) {
  if (anchor.Liberties() > 4 || !anchor.IsSound()) return NoPoint;
  return anchor.FirstFound({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) -> Cell {
    const bool hasRoomBelow = at.IsCopy(A) ? at(-1, 1).IsEmpty() : at(-1, 1).IsFree();
    const bool fits = at.X() == SecondLine && at(1, 0).IsSoundOther() && at(0, 2).IsOwn() &&
                      at.AreEmpty({{-1, 0}, {-1, 2}}) && at.AreFree({{0, 1}, {1, 1}}) &&
                      hasRoomBelow && at(1, 1).LibertiesIfOwn() < 3;
    if (!fits) return NoPoint;
    return at.IsMovers() && !at.AnyOther({{1, 2}, {2, 2}}) ? at(1, 1) : at(0, 1);
  });
}

}  // namespace marlowin::firsthit
