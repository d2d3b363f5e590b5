#include "engine/firsthit/pushes.h"

#include "engine/firsthit/first_fit.h"
#include "engine/firsthit/point_kinds.h"
#include "engine/reading/sequences.h"
#include "engine/shapes/ratings.h"

namespace marlowin::firsthit {

// A hane on a three-liberty chain: if the opponent cuts at a, it loses that stone or the chain. On
// its own turn it takes a first.
//   . * X
//   X a @
Cell HaneThatCannotBeCut(const Anchor& anchor) {
  if (anchor.Liberties() < 3) return NoPoint;
  GameState& state = anchor.State();
  const auto isOwnBorder = [&](const Point& point) {
    return point.KeyPoint() == state.OwnKeyMark();
  };
  if (LacksEyes(anchor) && AnyOf(anchor.Neighbours(), isOwnBorder)) return NoPoint;

  const auto fits = [](const Shape& at) {
    return at(0, -1).IsOther() && at(-2, 0).IsSoundOther() && at.AreFree({{-1, -1}, {-1, 0}});
  };
  for (const Shape at : anchor.FirstMatches({{I, D}, {V, R3}, {H, R1}, {R2, A}}, fits)) {
    const Point hane = at(-1, -1);
    const Point cut = at(-1, 0);
    const Point target = at(0, -1);
    if (target.IsSound() && (target.Liberties() == 3 || cut.LibertiesIfOther() == 3) &&
        hane.LibertiesIfOwn() > 2) {
      if (!IsCapturedOrThreeLibertyChainLost(state, at.Other(), hane, cut, target)) return NoPoint;
      return at.IsOpponents() && cut.LibertiesIfOther() > 2 ? cut : hane;
    }
  }
  return NoPoint;
}

// After the hane, a cut at a would be atari on one chain and start a ladder against the other.
//   . * X a
//   X . @ X
Cell HaneForLadder(const Anchor& anchor) {
  if (anchor.Liberties() < 3) return NoPoint;
  const auto match = anchor.FirstMatch({I, D, V, R3, H, R1, R2, A}, [](const Shape& at) {
    return at(0, -1).Liberties() == 3 && at(1, 0).Liberties() == 3 && at(1, -1).IsEmpty() &&
           at.AreFree({{-1, -1}, {-1, 0}}) && at(-2, 0).IsSoundOther();
  });
  if (!match) return NoPoint;

  const Shape& at = *match;
  const Point hane = at(-1, -1);
  const Point cut = at(1, -1);
  const Point threatened = at(0, -1);
  const Point target = at(1, 0);
  const bool works =
      threatened.IsSoundOther() && target.IsOther() && !threatened.SharesChainWith(target) &&
      hane.LibertiesIfOwn() > 2 && cut.LibertiesIfOwn() > 1 &&
      ReadLadderAfterExchange(anchor.State(), at.Other(), hane, threatened, cut, target);
  return works ? hane : NoPoint;
}

// Pushes between a stone and two friends that are each a knight's move from it.
//   . . O
//   @ * .
//   . X O
Cell PushThroughKnightsMoves(const Anchor& anchor) {
  if (!anchor.IsOpponents() || !anchor.IsActive()) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {1, 0}, [](const Shape& at) {
    return at(1, 1).IsOther(libs > 2) && at.AreOwn({{2, -1}, {2, 1}}) && at(1, 0).IsFree() &&
           at.AreEmpty({{2, 0}, {0, -1}, {1, -1}, {1, -2}});
  });
}

// Plays at the head of a three-liberty chain in the centre that has no friends ahead of it.
//   O @ * .
//   . . . .
Cell PlayAtHeadOfChain(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || !IsSoundOpponents(anchor) || anchor.Size() < 2 ||
      anchor.Line() < 3 ||
      !AllOf(anchor.Neighbours(), [](const Point& next) { return next.IsSound(); })) {
    return NoPoint;
  }
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {1, 0}, [](const Shape& at) {
    return at(-1, 0).IsOwn() && at(1, 0).IsFree() &&
           at.AreEmpty({{2, 0}, {1, -1}, {1, 1}, {0, 1}, {-1, 1}}) &&
           !at.AnyOwn({{0, 2}, {1, -2}, {2, -1}, {2, -2}});
  });
}

// Steps out diagonally between two stones that are closing in.
//   @ . X
//   . * .
//   X . .
Cell StepOutDiagonally(const Anchor& anchor) {
  if (!anchor.IsMovers(libs > 2)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2}, {1, 1}, [](const Shape& at) {
    return at(2, 0).IsSoundOther() && at(0, 2).IsSoundOther() && at(1, 1).IsFree() &&
           at.AreEmpty({{1, 0}, {0, 1}, {2, 1}, {1, 2}, {3, 1}, {1, 3}, {3, 2}, {2, 3}}) &&
           (at(2, 2).IsEmpty() || (at(2, 2).IsOther() && at.IsSound()));
  });
}

// Pushes into the knight's move at the end of a bent chain.
//   . . X .
//   O @ * .
//   O . . O
Cell PushPastBentChain(const Anchor& anchor) {
  if (anchor.Liberties() > 4 || !IsSoundOpponents(anchor)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {1, 0}, [](const Shape& at) {
    return at.AreOwn({{-1, 0}, {-1, 1}, {2, 1}}) && at.AreFree({{1, 0}, {-1, 2}}) &&
           at.AreEmpty({{0, 1}, {1, 1}}) && at(1, -1).IsOther(libs > 2) && !at(2, -1).IsOther();
  });
}

// Pushes with atari into the jump from the fourth line to the second.
//   | . X X .
//   | . O * @
//   | . . . O
Cell PushWithAtari(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !IsSoundOpponents(anchor)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {-1, 0}, [](const Shape& at) {
    return at.X() == FourthLine && at(-1, 0).IsFree() && at.AreOwn({{-2, 0}, {0, 1}}) &&
           at.AreEmpty({{-3, 0}, {-3, -1}, {-3, 1}, {-1, 1}, {-2, 1}}) &&
           at(-1, -1).IsSoundOther(libs > 2) && at(-2, -1).IsOther();
  });
}

// Wedges above a wall of three liberties that runs down to the edge.
//   | . . O
//   | . . * .
//   | O O @ X
Cell WedgeAboveEdgeWall(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || !IsSoundOpponents(anchor) || anchor.HasAtariNeighbour()) {
    return NoPoint;
  }
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {0, -1}, [](const Shape& at) {
    return at.X() == ThirdLine && at(1, 0).IsSoundOther() &&
           at.AreOwn({{-1, 0}, {-2, 0}, {0, -2}}) && at.AreFree({{0, -1}, {1, -1}}) &&
           at.AreEmpty({{-1, -1}, {-2, -1}, {-1, -2}, {-2, -2}}) && at(-1, -3).IsTerritory();
  });
}

// Pushes into an opposing jump that has nothing behind it.
//   . X .
//   @ * .
//   . X .
Cell PushThroughJump(const Anchor& anchor) {
  if (anchor.Liberties() < 3 || !IsSoundMovers(anchor)) return NoPoint;
  return FirstFit(anchor, {I, H, D, R3}, {1, 0}, [](const Shape& at) {
    return at.AreOther({{1, -1}, {1, 1}}) && (at(1, -1).IsSound() || at(1, 1).IsSound()) &&
           at.AreFree({{1, 0}, {2, -1}, {2, 1}}) && at(2, 0).IsEmpty() &&
           !at.AnyOther({{3, 0}, {3, -1}, {3, 1}});
  });
}

// Pushes over the top of a pair that stands up from the edge, towards its territory.
//   | . . . X
//   | . O @ *
//   | . . . .
//   | . . t O
Cell PushOverEdgePair(const Anchor& anchor) {
  if (anchor.Liberties() != 4 || !IsSoundOpponents(anchor)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {1, 0}, [](const Shape& at) {
    return at.X() == ThirdLine && at(1, 0).IsFree() && !at(2, 0).IsOther() &&
           at.AreOwn({{-1, 0}, {1, 2}}) && IsInside(at(0, 2)) && at(1, -1).IsSoundOther(libs > 2) &&
           at.AreEmpty({{-2, 0}, {0, 1}, {1, 1}, {-1, 1}, {-1, 2}, {-2, 1}});
  });
}

// Pushes in between three stones that are joined only loosely.
//   . O .
//   @ * X
//   . . O
Cell PushBetweenLooseStones(const Anchor& anchor) {
  if (anchor.Liberties() > 4 || !IsSoundOpponents(anchor)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {1, 0}, [](const Shape& at) {
    return at.AreFree({{1, 0}, {0, -1}}) && at(2, 0).IsOther(libs > 2) && at(1, 1).IsEmpty() &&
           at(2, 1).IsOwn() && at(1, -1).IsOwn(libs < 4);
  });
}

// A chain of two liberties pushes into the knight's move that guards a territory.
//   @ * X
//   X . t
Cell PushTowardsTerritory(const Anchor& anchor) {
  if (!anchor.IsMovers(libs == 2) || anchor.Status() < UnderAttack) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {1, 0}, [](const Shape& at) {
    return at(1, 0).IsFree() && at.AreEmpty({{1, -1}, {1, 1}}) && at(2, 0).IsOther() &&
           at(0, 1).IsSoundOther() && at(2, 1).IsTerritory();
  });
}

// The side that is behind cuts on the second line, and fights.
//   | . . O
//   | t @ X
//   | . * O
Cell CutWhenBehind(const Anchor& anchor) {
  if (anchor.State().ScoreMargin >= -3 || anchor.Liberties() != 3 || !IsSoundOpponents(anchor)) {
    return NoPoint;
  }
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {0, 1}, [](const Shape& at) {
    return at.X() == SecondLine && at.AreFree({{0, 1}, {0, -1}}) && IsInside(at(-1, 0)) &&
           at(1, 0).IsSoundOther() && at(1, -1).IsOwn(libs < 4) && at(1, 1).IsOwn() &&
           at(1, 2).IsEmpty();
  });
}

}  // namespace marlowin::firsthit
