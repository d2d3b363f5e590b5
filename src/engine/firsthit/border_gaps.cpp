#include "engine/firsthit/border_gaps.h"

#include "engine/firsthit/first_fit.h"
#include "engine/firsthit/point_kinds.h"
#include "engine/reading/chain_relations.h"
#include "engine/reading/sequences.h"

namespace marlowin::firsthit {
namespace {

// A jump from the middle of a wall, in which two opposing stones could not be stopped.
//   O @ O
//   . * a      The owner plays a.
//   t O X
Cell GuardJumpFromWall(const Anchor& anchor) {
  const auto fits = [&](const Shape& at) {
    return at.AreOwn({{1, 0}, {-1, 0}, {0, 2}}) && at.AreFree({{0, 1}, {-1, 1}, {1, 1}}) &&
           at(-1, 2).IsTerritory() && at(1, 2).IsSoundOther(libs > 2) &&
           !at(2, 1).IsOther(libs < 3) && at(-1, 1).LibertiesIfOther() > 2 &&
           at(-1, 2).LibertiesIfOther() > 2 && at(1, 1).LibertiesIfOwn() == 3 &&
           IsCapturedAfterTwoOpponentStones(anchor.State(), at.Own(), at(1, 1), at(0, 1),
                                            at(-1, 1));
  };
  return FirstFitBySide(anchor, {I, H, V, R2, D, R3, R1, A}, {.owner = {1, 1}, .opponent = {0, 1}},
                        fits);
}

// A jump from a pair that would be caught after a push at a and the wedge.
//   . . t
//   @ * O      The owner plays a.
//   O a X
Cell GuardJumpFromPair(const Anchor& anchor) {
  const auto fits = [&](const Shape& at) {
    return at.AreOwn({{2, 0}, {0, 1}}) && at.AreFree({{1, 0}, {1, -1}, {1, 1}}) &&
           at(2, -1).IsTerritory() && at(0, -1).IsEmpty() && at(2, 1).IsSoundOther(libs > 2) &&
           !at(1, 2).IsOther(libs < 3) && at(1, -1).LibertiesIfOther() > 3 &&
           at(2, -1).LibertiesIfOther() > 2 && at(1, 1).LibertiesIfOwn() == 3 &&
           IsChainCapturedAfterThreeStones(anchor.State(), at.Own(), at(1, 1), at(1, -1), at(1, 0),
                                           at);
  };
  return FirstFitBySide(anchor, {I, V, H, R2, D, R1, R3, A}, {.owner = {1, 1}, .opponent = {1, 0}},
                        fits);
}

// A jump from a pressed chain that would be caught after the wedge and a connection at a.
//   X a .
//   @ * O      The owner plays a, if a stone there has room.
//   . . t
Cell GuardJumpFromPressedStone(const Anchor& anchor) {
  GameState& state = anchor.State();
  return anchor.FirstFound({I, V, H, R2, D, R1, R3, A}, [&](const Shape& at) -> Cell {
    const Point gap = at(1, 0);
    const Point mouth = at(1, -1);
    const bool fits = at(2, 0).IsOwn() && at.AreFree({{1, 0}, {1, -1}, {1, 1}}) &&
                      at(0, -1).IsSoundOther() && at(2, 1).IsTerritory() &&
                      at(2, 1).LibertiesIfOther() > 2;
    if (!fits) return NoPoint;

    const int room = mouth.LibertiesIfOwn();
    const auto breaksThroughAnyway = [&] {
      return at(0, -1).Liberties() > 2 &&
             (at(0, 1).IsEmpty() ||
              (at(0, 1).IsOwn() && IsChainCapturedAfterExchange(state, at.Own(), gap, mouth, at)));
    };
    if ((room > 2 && !breaksThroughAnyway()) ||
        !IsChainCapturedAfterThreeStones(state, at.Own(), gap, at(1, 1), mouth, at)) {
      return NoPoint;
    }
    return at.IsMovers() && (room > 2 || (room == 2 && at(2, -1).IsEmpty())) ? mouth : gap;
  });
}

// After a push into the gap, the owner's block outside it would be short of liberties.
bool IsHardToBlock(const Point& outside) {
  return outside.IsEmpty() && outside.LibertiesIfOwn() < 3;
}

}  // namespace

// Wedges into the jump of a three-liberty chain that borders territory.
//   t . .
//   @ * O
//   O . X
Cell WedgeBesideTerritory(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || !IsSoundOpponents(anchor)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {1, 0}, [](const Shape& at) {
    return at.AreFree({{1, 0}, {1, -1}, {1, 1}}) && at.AreOwn({{2, 0}, {0, 1}}) &&
           IsInside(at(0, -1)) && at(2, 1).IsSoundOther() && at(1, 1).LibertiesIfOther() > 2 &&
           (at(2, 0).Liberties() == 2 || at(1, 1).LibertiesIfOwn() == 2);
  });
}

// Reading shows that the opponent can break through a jump into the territory behind it.
Cell GuardJumpThatFailsToHold(const Anchor& anchor) {
  if (!anchor.IsActive()) return NoPoint;
  if (anchor.Liberties() == 3) return GuardJumpFromPressedStone(anchor);
  if (anchor.Liberties() != 4) return NoPoint;
  const Cell point = GuardJumpFromWall(anchor);
  return point != NoPoint ? point : GuardJumpFromPair(anchor);
}

// A pressed chain has a liberty inside its territory on which the opponent can give atari to a
// neighbour. The opponent does; the owner makes a tiger's mouth first.
//   X * .
//   @ . O
Cell ForestallAtariInside(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || !anchor.IsActive()) return NoPoint;
  const auto jump = anchor.FirstMatch({I, H, D, R3}, [](const Shape& at) {
    return at.AreFree({{1, 0}, {1, -1}, {1, 1}}) && at(2, 0).IsOwn();
  });
  if (!jump) return NoPoint;
  const Cell mouth = FirstAnswer(BothSides(*jump), [](const Shape& at) {
    return at(0, 1).IsEmpty() && at(0, -1).IsOther(libs > 1) ? at(1, -1) : NoPoint;
  });
  if (mouth == NoPoint) return NoPoint;

  const Point atari = anchor.At(
      FindAtariOnTwoLibertyNeighbour(anchor.State(), anchor.Other(), anchor.Own(), anchor.Chain()));
  if (!atari.IsTerritory()) return NoPoint;
  return anchor.IsMovers() ? mouth : atari;
}

// A strong stone peeps at a jump that has territory behind it.
//   . t .
//   @ * O
//   . X .
Cell FillJumpBeforeTerritory(const Anchor& anchor) {
  if (!anchor.IsSound()) return NoPoint;
  return FirstFit(anchor, {I, V, R1, D}, {1, 0}, [](const Shape& at) {
    return at(1, 0).IsFree() && at(2, 0).IsOwn() && at(1, 1).IsSoundOther(libs > 2) &&
           (at(1, -1).IsTerritory() || at(1, 1).IsTerritory() || at(-1, 0).IsSoundOther() ||
            at(3, 0).IsSoundOther()) &&
           at(1, -1).IsEmpty() && (at(0, -1).IsEmpty() || at(2, -1).IsEmpty()) &&
           (at(0, -1).IsTerritory() || at(2, -1).IsTerritory() || at(1, -2).IsTerritory());
  });
}

// A jump between two chains could not be blocked at a, and opposing stones lie beyond its
// territory. The owner takes a itself if the opponent has no room next to it.
//   . a .
//   @ * O
//   . t .
Cell GuardLooseJump(const Anchor& anchor) {
  if (!anchor.IsSound()) return NoPoint;
  const auto isApproached = [](const Shape& at) {
    return at(0, 1).IsEmpty() &&
           (at(0, 2).IsOther(libs > 2) || (at(2, 1).IsEmpty() && at(1, 2).IsOther(libs > 2)));
  };
  const auto isCramped = [](const Shape& at) {
    return at(0, -1).IsEmpty() && at(0, -1).LibertiesIfOther() < 3;
  };
  return anchor.FirstFound({I, V, D, R1}, [&](const Shape& at) -> Cell {
    const bool fits = at(1, 0).IsFree() && at(2, 0).IsOwn() && !at(2, 0).SharesChainWith(at) &&
                      IsInside(at(1, 1)) && AnyOf(BothEnds(at), isApproached) &&
                      IsHardToBlock(at(1, -1));
    if (!fits) return NoPoint;
    return at.IsMovers() && AnyOf(BothEnds(at), isCramped) ? at(1, -1) : at(1, 0);
  });
}

// A jump with territory anywhere alongside it is peeped at.
Cell FillPeepedJumpOnBorder(const Anchor& anchor) {
  if (!anchor.IsSound()) return NoPoint;
  return FirstFit(anchor, {I, D}, {1, 0}, [](const Shape& at) {
    const std::array alongside = {at(0, 1), at(0, -1), at(1, -1), at(1, 1), at(2, -1), at(2, 1)};
    return IsOpen(at(1, 0)) && at(2, 0).IsOwn() && at(1, -1).IsSound() && at(1, 1).IsSound() &&
           AreStoneAndSpace(at.Other(), at(1, -1), at(1, 1)) &&
           AnyOf(alongside, [](const Point& point) { return point.IsTerritory(); });
  });
}

// Two jumps face each other between two territories. Wedges into the opponent's, where it has
// room to come through the mover's, or the mover has room behind.
//   . t .
//   X * X
//   @ . O
//   . . .
//   . t .
Cell WedgeIntoFacingJump(const Anchor& anchor) {
  if (!IsSoundMovers(anchor)) return NoPoint;
  const auto hasRoom = [](const Shape& at) {
    return at(0, 1).LibertiesIfOther() > 2 || at(0, -2).LibertiesIfOwn() > 2;
  };
  return FirstFit(anchor, {I, V, D, R1}, {1, -1}, [&](const Shape& at) {
    return at(1, 0).IsEmpty() && at(2, 0).IsOwn() && at.AreFree({{1, -1}, {1, 1}}) &&
           at(1, -2).IsTerritory() && at(1, 2).IsTerritory() && at(0, -1).IsSoundOther() &&
           at(2, -1).IsOther() && AnyOf(BothEnds(at), hasRoom);
  });
}

// Two facing jumps are all that parts two territories.
//   . t .
//   @ . O
//   X * X
//   . t .
Cell WedgeBetweenTerritories(const Anchor& anchor) {
  if (!IsSoundMovers(anchor)) return NoPoint;
  return FirstFit(anchor, {I, V, D, R1}, {1, 1}, [](const Shape& at) {
    return at(1, 0).IsEmpty() && at(2, 0).IsOwn() && at(1, 1).IsFree() && at(0, 1).IsSoundOther() &&
           at(2, 1).IsOther() && at(1, 2).IsTerritory() && at(1, -1).IsTerritory();
  });
}

// A pocket is open over two points. The owner closes it at a, if it has the liberties.
//   . X . .
//   X . a .
//   @ * . O
//   O . O .
//   . O . .
Cell CloseTwoPointGap(const Anchor& anchor) {
  if (!anchor.IsSound()) return NoPoint;
  const Offset move = anchor.IsMovers(libs > 2) ? Offset{2, -1} : Offset{1, 0};
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, move, [](const Shape& at) {
    return at.AreFree({{1, 0}, {2, -1}}) && at.AreEmpty({{2, 0}, {1, -1}, {1, 1}}) &&
           at.AreOwn({{3, 0}, {0, 1}, {2, 1}, {1, 2}}) && at(0, -1).IsSoundOther() &&
           at(1, -2).IsOther();
  });
}

// A jump has territory on one side, and cannot be blocked on the other.
Cell FillJumpThatIsHardToBlock(const Anchor& anchor) {
  if (!anchor.IsSound()) return NoPoint;
  return FirstFit(anchor, {I, V, D, R1}, {1, 0}, [](const Shape& at) {
    return at(1, 0).IsFree() && at(2, 0).IsOwn() && at(1, 1).IsTerritory() &&
           at(1, -1).Status() < OffBoardStatus && IsHardToBlock(at(1, -1));
  });
}

}  // namespace marlowin::firsthit
