#include "engine/groupshapes/sides.h"

#include "engine/shapes/ratings.h"

namespace marlowin::groupshapes {
namespace {

// Dead as things stand, but with the liberties to make use of help.
bool IsRescuable(const Point& stone) { return stone.IsOwn(libs > 2) && stone.IsDead(); }

// The mover has a stone ahead on the third line, and the game is far enough on for a low move.
bool IsBlockFromAhead(const Shape& at) {
  const int moves = at.State().MoveCount;
  const Point ahead = at(1, -1);
  return ahead.IsOther() && ahead.IsActive() && (moves > 5 || at.Liberties() == 2) &&
         (moves > 4 || ahead.GroupEyeDigit() < ManyEyes || !at(1, -2).IsOther() ||
          (!at(0, -3).IsOther() && !at(0, -4).IsOther()));
}

// The mover's stone on top of the anchor is strong enough to hane from.
bool IsHaneFromAbove(const Shape& at) {
  const Point above = at(1, 0);
  return above.IsOther() && at(1, -1).IsEmpty() && (above.IsActive() || LacksEyes(at)) &&
         (above.Liberties() > 2 ||
          (above.Liberties() == 2 &&
           (at(2, 0).IsOther() || AreStoneAndSpace(at.Other(), at(2, -1), at(1, -2))))) &&
         (at(0, 1).IsFree() || at(1, -1).LibertiesIfOwn() < 4);
}

}  // namespace

// A third-line stone is leant on from the centre and pincered on the second line. It comes out on
// top of the pincer, or is shut in.
//   | . . @ X
//   | . . * .
//   | . X * .
void ComeOutPastLowPincer(const Anchor& anchor) {
  const auto match = anchor.FirstMatch({I, H, V, R2, D, R3, R1, A}, [](const Shape& at) {
    return at(1, 0).IsSoundOther() && at.X() == ThirdLine && at(-1, 2).IsOther() &&
           !at(-1, 0).IsOther() && at.AreFree({{0, 1}, {0, 2}}) &&
           at.AreEmpty({{-1, 1}, {1, 1}, {0, 3}, {-2, 2}, {2, 2}, {-1, 3}, {1, 3}}) &&
           at.AreEmpty({{1, 2}, {-2, 1}});
  });
  if (match) anchor.Post((*match)(0, anchor.IsMovers() ? 2 : 1), 10, Reason{509});
}

// Two stones on the side are capped and pincered. They get out by leaning on the pincer.
//   | . . @ O X
//   | . . . * .
//   | . . X * .
void LeanOnPincerStone(const Anchor& anchor) {
  for (const Shape at : anchor.Copies(I, H, V, R2, D, R3, R1, A)) {
    if (at(0, 2).IsOther() && at.X() == ThirdLine && at(1, 0).IsOwn() && at(2, 0).IsSoundOther() &&
        at.AreFree({{-1, 2}, {1, 2}, {1, 1}}) &&
        at.AreEmpty({{0, 1}, {0, 3}, {0, 4}, {-1, 3}, {1, 3}, {2, 1}, {2, 2}, {-1, 4}})) {
      anchor.Post(anchor.IsMovers() ? at(1, 2) : at(1, 1), 10, Reason{511});
    }
  }
}

// A step to the second line guards the territory behind, and aims at linking up with dead stones
// further along the side.
//   | . . @
//   | . * .
//   | . . X
//   |   . .
//   |   O .
void SlideTowardsDeadStones(const Anchor& anchor) {
  const auto aimsAtRescue = [](const Shape& at) {
    if (!at(-1, 4).IsEmpty()) return IsRescuable(at(-1, 4));
    return IsRescuable(at(-1, 5)) ||
           (at(0, 3).IsEmpty() &&
            (IsRescuable(at(0, 4)) || (at(0, 4).IsEmpty() && IsRescuable(at(0, 5)))));
  };
  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (at(0, 2).IsSoundOther() && at.X() == ThirdLine && at(-1, 1).IsFree() &&
        at.AreEmpty({{-1, 0}, {-2, 0}, {0, 1}, {-2, 1}, {-1, 2}, {-2, 2}, {-1, 3}}) &&
        (at(0, -1).IsTerritory() || at(-1, -1).IsTerritory() || at(-2, -1).IsTerritory()) &&
        aimsAtRescue(at)) {
      anchor.Post(at(-1, 1), 5, Reason{552});
    }
  }
}

// A wall from the second line to the fourth, short of liberties, jumps out before its head is hit.
//   -------
//   . . . .
//   O . . .
//   O . . .
//   @ * * .
void ExtendFromShortWall(const Anchor& anchor) {
  if (anchor.Liberties() != 4) return;

  const auto fits = [](const Shape& at) {
    return at.AreOwn({{0, -1}, {0, -2}}) && at.X() < FarThirdLine && at.Y() == FourthLine &&
           at.AreFree({{1, 0}, {2, 0}}) && at.AreEmpty({{3, 0}, {2, -1}, {2, 1}, {3, -1}}) &&
           at.AreEmpty({{1, -1}, {1, -2}, {2, -2}, {1, -3}, {2, -3}});
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(anchor.IsMovers() ? at(2, 0) : at(1, 0), 5, Reason{528});
  }
}

// A hane under the opponent's 2-2 stone eats into its corner.
//   | . . . .
//   | * X . .
//   | . @ . .
void HaneUnderCornerStone(const Anchor& anchor) {
  if (!anchor.IsMovers() || anchor.Liberties() > 4 || anchor.Line() != 2) return;

  for (const Shape at : anchor.Copies(I, D, V, R3, R1, H, A, R2)) {
    if (at.X() == SecondLine && at.Y() == ThirdLine && at(0, -1).IsSoundOther() &&
        at.AreFree({{-1, -1}, {0, -2}}) && at.AreEmpty({{-1, -2}, {-1, 0}, {1, -2}, {1, -1}}) &&
        at(2, -1).IsTerritory()) {
      anchor.Post(at(-1, -1), 2, Reason{530});
    }
  }
}

// The mover stops an opposing stone from crawling on along the second line.
//   | . . .
//   | . * X
//   | . @ .
void BlockOnSecondLine(const Anchor& anchor) {
  if (anchor.IsMovers() || anchor.Line() > 2) return;

  for (const Shape at : anchor.Copies(I, V, H, R2, R1, D, A, R3)) {
    if (at.X() == SecondLine && (at.Y() > ThirdLine || at(0, 1).IsFree()) && at(0, -1).IsFree() &&
        at.AreEmpty({{0, -2}, {-1, -1}, {-1, -2}}) &&
        (IsBlockFromAhead(at) || IsHaneFromAbove(at)) && at(0, -1).LibertiesIfOther() > 2) {
      anchor.Post(at(0, -1), 3, Reason{533});
    }
  }
}

// A stone on the edge, right under a third-line extension, is about to walk into the territory.
//   | X . @
//   | . * .
//   | . . .
//   | . . O
void StopStoneUnderneath(const Anchor& anchor) {
  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (at(-2, 0).IsSoundOther(libs > 2) && at.X() == ThirdLine && at(-1, 1).IsFree() &&
        at(0, 3).IsOwn() &&
        at.AreEmpty({{-1, 0}, {0, 1}, {0, 2}, {-2, 1}, {-1, 2}, {-2, 2}, {-1, 3}, {-2, 3}}) &&
        at(-1, 4).IsTerritory()) {
      anchor.Post(at(-1, 1), 3, Reason{549});
    }
  }
}

// A stone on the edge threatens to jump under the anchor into its territory.
//   | X . .
//   | . * .
//   | * * @
//   | . * .
void StopSlideFromEdge(const Anchor& anchor) {
  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (at(-2, -2).IsSoundOther(libs > 2) && at.X() == ThirdLine && at(-1, 1).IsTerritory() &&
        at.AreFree({{-1, 0}, {-2, 0}, {-1, -1}, {-1, 1}}) && at.AreEmpty({{-2, -1}, {-2, 1}})) {
      const Point block = !at(0, -1).IsOther() || at(-1, -2).IsOwn() ? at(-1, -1) : at(-1, 0);
      const Point slide = at(0, 1).IsOwn() || at(-1, 2).IsOwn() ? at(-2, 0) : at(-1, 1);
      anchor.Post(anchor.IsMovers() ? block : slide, 3, Reason{550});
    }
  }
}

// The edge stone is one step nearer, and the territory is closed a step further back.
//   | X . .
//   | . . @
//   | . * .
void StopStoneAtTerritoryGate(const Anchor& anchor) {
  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (at(-2, -1).IsSoundOther(libs > 2) && at.X() == ThirdLine && at(-1, 1).IsFree() &&
        at.AreEmpty({{-1, 0}, {-2, 0}, {0, 1}, {-2, 1}, {-1, 2}, {-2, 2}}) &&
        at(-1, 2).IsTerritory() && !(anchor.IsMovers() && at(-1, -1).IsOwn())) {
      anchor.Post(at(-1, 1), 3, Reason{551});
    }
  }
}

// A second-line stone under a wall comes up to the third line, towards a friend.
//   | . . O .
//   | . . . . .
//   | . @ * X
//   | . X X .
void PushUpFromSecondLine(const Anchor& anchor) {
  if (!anchor.IsMovers() || anchor.Line() > 2) return;

  const auto fits = [](const Shape& at) {
    return at.X() == SecondLine && at.AreFree({{1, 0}, {-1, 0}}) && at(2, 0).IsOther(libs > 2) &&
           at(0, 1).IsOther(libs > 2) && at(1, 1).IsOther() && at(1, -2).IsSoundOwn() &&
           at.AreEmpty({{2, -1}, {2, 1}, {0, -1}, {0, -2}, {-1, -1}, {1, -1}, {3, -1}});
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(at(1, 0), 3, Reason{532});
  }
}

}  // namespace marlowin::groupshapes
