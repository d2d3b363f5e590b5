#include "engine/rules2to4/two_liberty_races.h"

#include "engine/reading/chain_relations.h"
#include "engine/reading/neighbours.h"
#include "engine/reading/trial.h"

namespace marlowin::rules2to4 {
namespace {

// Of two points, the one that gives the chain one liberty more than the other. None if a troubled
// neighbour is so far behind in the race that the liberty does not matter.
Cell FindLibertyGainPoint(const Point& stone, const Point& first, const Point& second) {
  const int onFirst = first.LibertiesIfOwn();
  const int onSecond = second.LibertiesIfOwn();
  if (onFirst != onSecond + 1 && onSecond != onFirst + 1) return NoPoint;

  const int most = std::max(onFirst, onSecond);
  const auto isFarBehind = [&](const Point& next) {
    return next.IsOther(libs < most - 2) && next.IsTroubled();
  };
  if (ChainTouches(stone, isFarBehind)) return NoPoint;
  return onFirst > onSecond ? first : second;
}

// A free liberty of the group with that mark, other than the two points given.
Cell FindPointBesideMarkedChain(GameState& state, int groupMark, Cell besides1, Cell besides2) {
  if (!AreEmpty(state, besides1, besides2)) return NoPoint;

  const Filler first(state, besides1);
  const Filler second(state, besides2);
  for (const Anchor stone : StoneAnchors(state)) {
    if (stone.Holds(TempStone) || stone.GroupMarkSnapshot() != groupMark) continue;
    if (const Cell liberty = FindEmptyNeighbour(state, stone); IsFree(state, liberty)) {
      return liberty;
    }
  }
  return NoPoint;
}

// One of the points holds an enemy stone, and the others are empty.
bool HoldOneEnemyStone(std::initializer_list<Point> points) {
  return CountOf(points, [](const Point& point) { return !point.IsEmpty(); }) == 1 &&
         AnyOf(points, [](const Point& point) { return point.IsOther(); });
}

// Apart from the anchor's chain, `enemy` touches nothing that is troubled and short of liberties.
bool ChainHasNoWeakShortNeighbour(const Point& enemy, const Anchor& anchor) {
  return !ChainTouches(enemy, [&](const Point& next) {
    return next.IsOwn(libs < 3) && next.IsTroubled() && !next.SharesChainWith(anchor);
  });
}

}  // namespace

// In a race, a hemmed-in group without an eye fills its bamboo joint on the side that keeps more
// liberties.
void GainLibertyInBambooJoint(const Anchor& anchor) {
  if (!anchor.IsHemmedIn() || EyeDigit(anchor.GroupMarkSnapshot()) >= OneEye) return;

  const Cell gain = anchor.FirstFound({I, V, D, R1}, [](const Shape& at) {
    const bool isJoint = at.AreOwn({{1, 0}, {0, -2}, {1, -2}}) && at.AreFree({{0, -1}, {1, -1}});
    return isJoint ? FindLibertyGainPoint(at, at(0, -1), at(1, -1)) : NoPoint;
  });
  if (gain != NoPoint) anchor.Post(gain, 5, Reason{252});
}

// A chain with an eye races one without, which cannot fill their common liberty. The eyeless chain
// gains liberties by extending; the other side fills those of the group that it would reach.
void RaceWithOneEyeAgainstNone(const Anchor& anchor) {
  if (anchor.State().SearchDepth >= 2 || EyeDigit(anchor.GroupMarkSnapshot()) >= TwoEyes) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at(1, 0).IsTerritory() && at(1, 0).IsOwnEyeOfSize(1) && at(0, -1).IsEmpty() &&
           at(-1, -1).IsOther(libs == 2) && at(-1, -1).IsTroubled() &&
           at(-1, -1).GroupEyeDigit() == NoEye;
  });
  if (!match) return;

  const Point common = (*match)(0, -1);
  const Point rival = (*match)(-1, -1);
  const Point extension = rival.LibertyBesides(common);
  if (!common.IsSelfAtari() && common.LibertiesIfOther() != 1) return;
  if (common.LibertiesIfOwn() >= 4 || extension.LibertiesIfOther() <= 3) return;

  const Cell move =
      anchor.IsMovers()
          ? FindPointBesideMarkedChain(anchor.State(), rival.GroupMarkSnapshot(), common, extension)
          : extension;
  if (move != NoPoint) anchor.Post(move, anchor.GroupSize() + rival.GroupSize(), Reason{215});
}

// A chain under attack hanes under the 2-2 stone, when its attacker needs an approach move.
//   +------
//   | . . .
//   | * X
//   |   @
void HaneUnderCornerStone(const Anchor& anchor) {
  if (!anchor.IsMovers() || anchor.Status() != UnderAttack) return;

  const auto fits = [](const Shape& at) {
    return at.X() == SecondLine && at.Y() == ThirdLine && at(0, -1).IsSoundOther() &&
           at.AreEmpty({{-1, -2}, {1, -2}}) && at.AreFree({{-1, -1}, {0, -2}});
  };
  const auto needsApproach = [&](const Point& liberty) {
    return HasStrongNeighbourOfColour(anchor.State(), anchor.Own(), liberty) &&
           liberty.LibertiesIfOther() < 2;
  };
  const auto at = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, fits);
  if (at && (needsApproach(anchor.TwoLibA()) || needsApproach(anchor.TwoLibB()))) {
    anchor.Post((*at)(-1, -1), anchor.Size() + 1, Reason{227});
  }
}

// A stone that seems lost lies inside a wall with three liberties. It starts a race at b; the wall
// stops that at a.
//   -------
//     . .
//   X b a
//   X . @
//   X X X
void RaceInsideShortWall(const Anchor& anchor) {
  if (!anchor.IsTroubled() || anchor.Size() != 1) return;

  const auto match = anchor.FirstMatch({I, H, V, R2, D, R3, R1, A}, [](const Shape& at) {
    return at.Y() == ThirdLine && at(0, 1).IsSoundOther(libs == 3) &&
           at.AreFree({{0, -1}, {-1, -1}}) && at.AreEmpty({{0, -2}, {-1, 0}, {-1, -2}}) &&
           at.AreOther({{-1, 1}, {-2, 1}, {-2, 0}, {-2, -1}}) &&
           !AreStoneAndSpace(at.Other(), at(-2, -2), at(-3, -2));
  });
  if (!match) return;

  const Shape& at = *match;
  const Point wall = at(0, 1);
  if (at(0, -2).LibertiesIfOwn() > 2 &&
      HasNoWeakNeighbourChainExcept(anchor.State(), anchor.Own(), wall.Chain(), anchor)) {
    anchor.Post(anchor.IsMovers() ? at(-1, -1) : at(0, -1), wall.GroupSize(), Reason{219});
  }
}

// A first-line stone can cut off the three-liberty wall that surrounds it.
//   |   X X
//   | @ . X
//   | . * X
//   | . X O
void CutFromFirstLine(const Anchor& anchor) {
  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.X() == FirstLine && at(2, 0).IsOther(libs == 3) && at(1, 1).IsFree() &&
           at.AreEmpty({{1, 0}, {0, 1}, {0, 2}}) &&
           at.AreOther({{2, -1}, {2, 1}, {1, -1}, {1, 2}}) && at(2, 2).IsOwn();
  });
  if (!match) return;

  const Shape& at = *match;
  const Point wall = at(2, 0);
  if (wall.GroupEyeDigit() != NoEye && at(1, 2).GroupEyeDigit() != NoEye &&
      ChainHasNoWeakShortNeighbour(wall, anchor)) {
    anchor.Post(at(1, 1), wall.Size() + anchor.Size(), Reason{220});
  }
}

// A second-line chain under attack descends, to use the shortage of the stone that blocks it. Only
// the real position is worth the try.
//   | . .
//   | * @
//   | . X
//   | . . X
//   | . X
void DescendBesideShortStone(const Anchor& anchor) {
  const GameState& state = anchor.State();
  if (state.SearchDepth != 0 || anchor.Status() != UnderAttack || !anchor.IsMovers()) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.X() == SecondLine && at(-1, 0).IsFree() && at(0, 1).Liberties() == 2 &&
           at.AreEmpty({{-1, -2}, {-1, -1}, {-1, 1}, {-1, 2}, {-1, 3}}) &&
           at.AreEmpty({{0, -2}, {0, -1}, {0, 2}, {0, 4}}) && at.AreOther({{1, 2}, {0, 3}}) &&
           HoldOneEnemyStone({at(-1, 4), at(1, 4), at(0, 5)});
  });
  if (!match) return;

  const Point block = (*match)(0, 1);
  if (block.IsSoundOther() && FindCapturableNeighbour(state, anchor.Own(), block.Chain()) == 0) {
    anchor.Post((*match)(-1, 0), anchor.Size() + 5, Reason{222});
  }
}

}  // namespace marlowin::rules2to4
