#include "engine/groupshapes/links.h"

#include "engine/reading/sequences.h"
#include "engine/shapes/ratings.h"

namespace marlowin::groupshapes {
namespace {

// No eye space of more than six points lies beside the chain, so it may need its friends.
bool ChainHasNoLargeRegionContact(const GameState& state, ChainId chain) {
  return !AnyNeighbourOf(StonesOfChain(state, chain), [&](Cell cell) {
    return IsTerritory(state.PointStatus[cell]) && EyeRegionSize(state.EyeRegionCode[cell]) > 6;
  });
}

// A cut between the two stones matters, unless each side of it can live by itself.
bool ChainsNotBothBesideLargeRegion(const Point& first, const Point& second) {
  return first.SharesChainWith(second) ||
         ChainHasNoLargeRegionContact(first.State(), first.Chain()) ||
         ChainHasNoLargeRegionContact(second.State(), second.Chain());
}

// An opposing stone next to it belongs to a group that is short of eyes.
bool HasMarkedNeighbourChain(const Point& point) {
  return AnyOf(point.Neighbours(),
               [](const Point& neighbour) { return neighbour.IsOther() && LacksEyes(neighbour); });
}

// The chain on (1, 1) is worth keeping: it is not small, or it holds down a weak group.
bool IsShapeSupported(const Shape& at) {
  const Point stone = at(1, 1);
  if (stone.Size() == 1) return HasMarkedNeighbourChain(stone);
  return stone.Size() > 2 || at(1, 0).Mark() < EyePoint || !at(2, 1).IsOther() ||
         HasMarkedNeighbourChain(at(1, 2));
}

// An opposing stone that lives, or will not be taken soon.
bool IsFirmOther(const Point& stone) {
  return stone.IsOther() && (stone.IsSound() || stone.Liberties() > 3);
}

// Two opposing stones peep from opposite sides at the link to the chain on (3, 1).
//   @ . X .
//   . . . O
//   O O . O
//   . . X .
bool IsLinkPeepedTwice(const Shape& at) {
  return IsFirmOther(at(2, 0)) && at.AreFree({{1, 0}, {1, 1}}) && at.AreEmpty({{2, 1}, {2, 2}}) &&
         at.AreOwn({{0, 2}, {1, 2}, {3, 1}, {3, 2}}) && at(2, 3).IsOther(libs > 2) &&
         !at(3, 1).SharesChainWith(at);
}

// The opponent stands, or can come, behind the jump from the origin to (0, 2).
bool IsJumpOpenBehind(const Shape& at) {
  const Point upper = at(-1, 0);
  const Point lower = at(-1, 2);
  if (IsFirmOther(upper) || IsFirmOther(lower)) return true;
  if (at(-1, 1).IsOwn()) return upper.LibertiesIfOther() > 2 && lower.LibertiesIfOther() > 2;
  return at(-1, 1).IsEmpty() &&
         (at.AreEmpty({{-1, 0}, {-1, 2}}) || AreStoneAndSpace(at.Own(), upper, lower)) &&
         (upper.LibertiesIfOther() > 2 || lower.LibertiesIfOther() > 2);
}

// The diagonal from the anchor to (1, -1) survives a push at (1, 0) and the cut that follows.
bool IsDiagonalSecure(const Anchor& anchor, const Shape& at) {
  const int partnerLiberties = at(1, -1).Liberties();
  if (partnerLiberties <= 3) return false;

  const int cutLiberties = at(0, -1).LibertiesIfOther();
  if (cutLiberties != 2) return cutLiberties < 2;
  return (anchor.Liberties() > 4 && partnerLiberties > 4) ||
         IsCapturedAfterExchange(anchor.State(), at.Other(), at(1, 0), at(1, 1), at(0, -1));
}

}  // namespace

// The opponent attaches and then cuts, and the anchor cannot connect to its short friend in time.
//   . * @ .
//   O * * O
//   . . X .
void GuardAgainstPeepAndCut(const Anchor& anchor) {
  for (const Shape at : anchor.Copies(I, H, V, R2, D, R3, R1, A)) {
    if (at(1, 1).IsOwn(libs == 2) && at.AreEmpty({{1, 0}, {-1, 0}}) &&
        at.AreFree({{0, 1}, {-1, 1}}) && at(0, 2).IsOther(libs > 2) && at(-2, 1).IsSoundOwn() &&
        !at(-1, 2).IsOwn(libs > 2) && IsShapeSupported(at) && at(-1, 0).LibertiesIfOther() > 2 &&
        IsCapturedAfterThreeStones(anchor.State(), at.Own(), at(-1, 0), at(-1, 1), at(0, 1),
                                   at(1, 0))) {
      const Point guard = at(-1, 2).IsOther() ? at(-1, 1) : at(0, 1);
      anchor.Post(anchor.IsMovers() ? guard : at(-1, 0), 5, Reason{556});
    }
  }
}

// A push and a hane would break the two-point jump.
//   . . . .
//   @ * . O
//   . X . .
void GuardTwoPointJump(const Anchor& anchor) {
  const auto fits = [](const Shape& at) {
    return at(3, 0).IsOwn() && at(1, 0).IsFree() && at(1, 1).IsOther(libs > 2) &&
           at.AreEmpty({{2, 0}, {0, -1}, {1, -1}, {1, -2}, {2, -1}, {2, -2}, {3, -1}});
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    if (at(1, 0).LibertiesIfOther() > 3 &&
        IsCapturedAfterThreeStones(anchor.State(), at.Own(), at(1, 0), at(2, 0), at(2, -1),
                                   at(1, -1))) {
      anchor.Post(at(1, 0), 5, Reason{548});
    }
  }
}

// The anchor hangs on two knight's moves, and an attached stone can hane into them.
//   . . O .
//   @ * . .
//   X * O .
void GuardKnightsMoves(const Anchor& anchor) {
  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at(0, 1).IsOther(libs > 2) && at(2, -1).IsOwn() && at(2, 1).IsOwn(libs < 5) &&
           at.AreFree({{1, 0}, {1, -1}, {1, 1}}) &&
           at.AreEmpty({{2, 0}, {3, 0}, {3, -1}, {3, 1}, {0, -1}}) &&
           at(0, -1).LibertiesIfOther() > 3 && at(3, 1).LibertiesIfOther() > 2;
  });
  if (match && ChainHasNoLargeRegionContact(anchor.State(), anchor.Chain())) {
    anchor.Post((*match)(1, anchor.IsMovers() ? 1 : 0), 3, Reason{545});
  }
}

// The anchor stands free, diagonally from stones that are short of liberties. An attachment on its
// open side threatens to cut there.
//   * * @ . . O
//   . * . O O .
//   . . X . . .
void GuardLooseDiagonal(const Anchor& anchor) {
  if (!anchor.AreFree({{1, 0}, {-1, 0}, {0, 1}, {0, -1}})) return;

  const auto match = anchor.LastMatch({I, H, V, R2, D, R3, R1, A}, [](const Shape& at) {
    return at(1, 1).IsOwn(libs == 3) && at(2, 1).IsOwn() && at(3, 0).IsOwn(libs == 2) &&
           at(0, 2).IsSoundOther(libs > 2) && !at(0, -2).IsOwn() &&
           at.AreFree({{2, 0}, {-2, 0}, {-1, 1}}) &&
           at.AreEmpty({{-1, -1}, {1, -1}, {-2, 1}, {-1, 2}}) &&
           (at(0, 2).Liberties() > 3 || at(-1, 3).IsOther() || at(-2, 2).IsOther()) &&
           at(2, 0).LibertiesIfOther() > 1;
  });
  if (!match) return;

  const Shape& at = *match;
  const Point guard = at(-3, 0).IsOwn() || at(-2, -1).IsOwn() ? at(-1, 1) : at(-2, 0);
  anchor.Post(anchor.IsMovers() ? guard : at(-1, 0), 3, Reason{531});
}

// In the centre, three stones round an opposing one leave two cuts, and one of them captures.
//   O .
//   X O
//   @ *
void MendDoubleCut(const Anchor& anchor) {
  if (anchor.Liberties() > 4 || anchor.Line() <= 3) return;
  if (anchor.IsMovers() && anchor.State().ScoreMargin <= 7) return;

  const auto match = anchor.FirstMatch({I, H, D, R3}, [](const Shape& at) {
    return at(0, -1).IsSoundOther() && at(0, -2).IsSoundOwn(libs < 5) &&
           at.AreFree({{1, 0}, {1, -2}}) && at(1, -1).IsSoundOwn(libs == 3);
  });
  if (!match) return;

  const Point nearCut = (*match)(1, 0);
  const Point farCut = (*match)(1, -2);
  if (anchor.IsMovers() && (nearCut.LibertiesIfOther() < 2 || farCut.LibertiesIfOther() < 2)) {
    return;
  }

  const auto endangers = [&](Cell cut, const Point& stone) {
    return stone.Liberties() == 2 ||
           (stone.Liberties() == 3 &&
            IsChainCapturedAfterOpponentStone(anchor.State(), anchor.Own(), cut, stone));
  };
  if (endangers(nearCut, anchor) || endangers(farCut, (*match)(0, -2))) {
    anchor.Post(nearCut, anchor.GroupSize(), Reason{513});
  }
}

// A wedge between the anchor and two diagonal friends would catch one of them.
//   . . O
//   @ * X
//   . O .
void ConnectBeforeWedge(const Anchor& anchor) {
  const auto isExposed = [](const Point& side) { return side.IsEmpty() || side.IsOther(libs > 1); };
  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [&](const Shape& at) {
    return at(1, 1).IsOwn(libs == 3) && at(1, 0).IsFree() && at(2, 0).IsOther(libs > 2) &&
           at(2, -1).IsOwn() && at.AreEmpty({{1, -1}, {1, -2}}) && isExposed(at(0, 1)) &&
           isExposed(at(0, -1));
  });
  if (!match) return;

  const Shape& at = *match;
  if (IsChainCapturedAfterBlock(anchor.State(), at.Own(), at(1, 1), at(1, 0))) {
    anchor.Post(at(1, 0), at(1, 1).GroupSize(), Reason{515});
  }
}

// A second-line stone has a cut above it that gives atari. It connects, solidly or by a tiger's
// mouth.
//   | . . * .
//   | . @ * .
//   | . X O .
void MendCutOnSecondLine(const Anchor& anchor) {
  if (anchor.Line() > 2) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [&](const Shape& at) {
    return at.X() == SecondLine && at(1, 0).KeyPoint() == key::SideMark(at.Own()) &&
           at.AreFree({{1, 0}, {1, -1}}) && at.AreEmpty({{2, 0}, {0, -1}}) &&
           at(0, 1).IsSoundOther() && at(1, 1).Liberties() == 2 &&
           at(1, 1).Status() == anchor.Status();
  });
  if (!match) return;

  const Shape& at = *match;
  anchor.Post(anchor.IsMovers() && !at(2, 1).IsEmpty() ? at(1, -1) : at(1, 0), 10, Reason{516});
}

// A third-line stone has a cut beside it that gives atari to its friend on the fourth.
//   | . . * O
//   | . . @ X
void MendCutOnThirdLine(const Anchor& anchor) {
  if (anchor.Liberties() > 4) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at(1, -1).IsOwn(libs == 2) && at.X() == ThirdLine && at.Y() > ThirdLine &&
           at(0, -1).IsFree() && at.AreEmpty({{-1, 0}, {-1, -1}, {-1, 1}, {0, -2}}) &&
           (at(1, 0).IsSoundOther() || at(1, 0).IsOther(libs > 2)) && !at(-1, -2).IsOwn() &&
           !at(1, -2).IsOwn();
  });
  if (match) anchor.Post((*match)(0, -1), anchor.Size(), Reason{517});
}

// The link is peeped at from both sides, and the jump that should hold it is itself thin.
//   . @ * X .
//   . . * . O
//   . O O . O
//   . . . X .
void HoldLinkFromJump(const Anchor& anchor) {
  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (IsLinkPeepedTwice(at) && at(0, 1).IsEmpty() && IsJumpOpenBehind(at) &&
        ChainsNotBothBesideLargeRegion(anchor, at(3, 1))) {
      anchor.Post(anchor.IsMovers() ? at(1, 0) : at(1, 1), 2, Reason{534});
    }
  }
}

// The same link, where the weakness is a diagonal that can be cut after the push.
//   * . O . .
//   . @ * X .
//   . . . . O
//   . O O . O
void HoldLinkFromDiagonal(const Anchor& anchor) {
  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (at(1, -1).IsOwn() && IsLinkPeepedTwice(at) && !at(0, 1).IsOther() && at(0, -1).IsEmpty() &&
        ChainsNotBothBesideLargeRegion(anchor, at(3, 1)) && !IsDiagonalSecure(anchor, at)) {
      const bool makesTigersMouth = anchor.IsMovers() && at(-1, -1).IsFree() &&
                                    at.AreEmpty({{0, -2}, {-1, -2}}) && !at(-2, -1).IsOwn() &&
                                    at(1, -1).Liberties() > 3;
      anchor.Post(makesTigersMouth ? at(-1, -1) : at(1, 0), 2, Reason{535});
    }
  }
}

// An edge stone bridges two second-line stones, and the opponent presses on both from above.
//   . X . X .
//   O * . . O
//   . . @ * .
//   ---------
void HoldFirstLineBridge(const Anchor& anchor) {
  if (anchor.Line() > 1) return;

  const auto isPressed = [](const Shape& side) {
    const Point press = side(1, -2);
    return side.AreFree({{1, 0}, {2, 0}, {1, -1}}) && side(2, -1).IsOwn() &&
           press.IsOther(libs > 2) && (press.IsSound() || press.Liberties() > 4);
  };
  for (const Shape at : anchor.Copies(I, V, D, R1)) {
    if (at.Y() == FarFirstLine && isPressed(at) && isPressed(at.FlipX()) && at(0, -1).IsEmpty() &&
        !at(0, -2).IsOwn() && !(at(0, -2).IsEmpty() && at(0, -3).IsOwn(libs > 2)) &&
        ChainsNotBothBesideLargeRegion(at(2, -1), at(-2, -1))) {
      anchor.Post(anchor.IsMovers() ? at(-1, -1) : at(1, 0), 2, Reason{536});
    }
  }
}

// The knight's move to a two-liberty stone on the edge can be cut.
//   | . @ .
//   | * * X
//   | O . .
void LinkToEdgeStone(const Anchor& anchor) {
  if (anchor.Line() > 2) return;

  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (at.X() == SecondLine && at(-1, 2).IsSoundOwn(libs == 2) && at.AreEmpty({{-1, 0}, {0, 2}}) &&
        at.AreFree({{0, 1}, {-1, 1}}) &&
        (at(1, 1).IsSoundOther() || (at(1, 1).IsEmpty() && at(1, 1).LibertiesIfOwn() < 3))) {
      anchor.Post(anchor.IsMovers() ? at(0, 1) : at(-1, 1), 2, Reason{537});
    }
  }
}

// A two-point jump runs along an opposing wall, and the anchor lacks the liberties to hold it.
//   . * * .
//   @ * . O
//   . X X .
void GuardJumpAlongWall(const Anchor& anchor) {
  const auto canBeCut = [&](const Shape& at) {
    GameState& state = anchor.State();
    return anchor.Liberties() == 3 ||
           (anchor.Liberties() == 4 &&
            IsChainCapturedAfterThreeStones(state, at.Own(), at(1, 0), at(1, -1), at(0, -1), at)) ||
           (at(3, -1).IsEmpty() &&
            IsCapturedAfterThreeStones(state, at.Own(), at(2, -1), at(2, 0), at(1, 0), at(1, -1)));
  };
  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    const Point wall = at(1, 1);
    if (wall.IsOther(libs > 2) && at(2, 1).IsOther() && at(3, 0).IsSoundOwn() &&
        at.AreFree({{1, 0}, {1, -1}, {2, -1}}) &&
        at.AreEmpty({{2, 0}, {0, -1}, {1, -2}, {2, -2}}) && at(0, -1).LibertiesIfOther() > 2 &&
        canBeCut(at)) {
      const bool pushes = wall.Liberties() == 3 && (!anchor.IsMovers() || wall.IsSound());
      const Point outside = anchor.IsMovers() ? at(1, -1) : at(2, -1);
      anchor.Post(pushes ? at(1, 0) : outside, 3, Reason{541});
    }
  }
}

}  // namespace marlowin::groupshapes
