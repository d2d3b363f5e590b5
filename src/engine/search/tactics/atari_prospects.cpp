/*
 * Judges whether a chain in atari is worth capturing or saving, from the stones around it and,
 * where shape alone does not decide, from a trial extension. "Own" and "other" are seen from the
 * chain, whichever side is to move. Running is pointless when three findings meet: the chain is
 * shut in, its extension threatens no neighbour, and it has no crosscut to fight with or too few
 * liberties to use one.
 */
#include "engine/search/tactics/atari_prospects.h"

#include "engine/reading/capture.h"
#include "engine/reading/trial.h"
#include "engine/search/tactics/chain_view.h"
#include "engine/search/tactics/shut_in.h"

namespace marlowin::tactics {
namespace {

// A small opposing chain in atari at (1, 0), between stones that are no safer than it.
bool IsIdleCapture(const Shape& at) {
  // The edge counts like a doomed stone, so the shape is also found along the border.
  const auto isDoomedOrEdge = [](const Point& point) {
    return point.IsOffBoard() || (point.IsOwn() && IsEnclosedWithFewerThan(TwoEyes, point));
  };
  return at(1, 0).IsOther(libs == 1) && at(1, 0).Size() < 3 &&
         at.AnyOther({{2, -1}, {2, 1}, {0, -1}, {0, 1}}) && isDoomedOrEdge(at(1, -1)) &&
         isDoomedOrEdge(at(1, 1));
}

// Two adjacent sides with different statuses belong to different units, which the stone keeps
// apart. The side at (0, -1) is tested for weakness too, though it need not be part of that split.
bool KoStoneSplitsNoWeakUnit(const Point& stone) {
  const auto isWeakUnit = [](const Point& point) {
    return point.Status() >= HalfEnclosed && EyeDigit(point.Status()) < TwoEyes;
  };
  return NoneOf(Quadrants(stone), [&](const Shape& at) {
    return at(1, 0).IsStone() && at(0, 1).IsStone() && at(1, 0).Status() != at(0, 1).Status() &&
           AnyOf(std::array{at(1, 0), at(0, 1), at(0, -1)}, isWeakUnit);
  });
}

// One stone of each opposing two-liberty chain next to `stone`.
FixedList<Cell, 4> TwoLibertyAttackers(const Point& stone) {
  // Four places are enough, as a point has four neighbours. A chain that touches the stone twice
  // is entered once.
  FixedList<Cell, 4> attackers;
  for (const Point neighbour : stone.Neighbours()) {
    if (neighbour.IsOther(libs == 2) &&
        NoneOf(attackers, [&](Cell known) { return neighbour.SharesChainWith(known); })) {
      attackers.push_back(neighbour);
    }
  }
  return attackers;
}

// There is a double atari beside the stone, or its extension catches one of its attackers.
bool ExtensionThreatensNeighbour(const Anchor& stone) {
  const auto isOwn = [](const Point& point) { return point.IsOwn(); };
  const auto isDoomedAnyway = [](const Point& point) {
    return point.IsOther() && IsEnclosedWithFewerThan(TwoEyes, point);
  };
  // This exit comes before the double atari test, so such a lone stone gets no credit even where a
  // double atari exists.
  if (stone.Size() == 1 && AnyOf(stone.Diagonals(), isOwn) &&
      AnyOf(stone.Neighbours(), isDoomedAnyway)) {
    return false;
  }

  const auto attackers = TwoLibertyAttackers(stone);
  const auto isDoubleAtari = [&](const Shape& at) {
    // The list holds one stone per chain, so two listed stones are two chains. Each has two
    // liberties and shares (1, 1), where one move leaves both with a single liberty.
    return attackers.contains(at(1, 0)) && attackers.contains(at(0, 1)) && at(1, 1).IsFree();
  };
  if (AnyOf(Quadrants(stone), isDoubleAtari)) return true;

  // The attackers were collected before this stone was placed, while their liberties were those of
  // the real position. The extension has to stand while the captures are read.
  const TrialStone extension(stone.State(), stone.Own(), stone.AtariLiberty());
  return AnyOf(attackers, [&](Cell attacker) {
    return IsChainCapturedAfterMove(stone.State(), stone.Other(), attacker);
  });
}

// A crosscut: the stone and a friend on its diagonal separate two opposing chains.
//   @ X
//   X O
bool IsCrosscut(const Shape& at) {
  return at.AreOther({{1, 0}, {0, 1}}) && at(1, 1).IsOwn() && !at(1, 0).SharesChainWith(at(0, 1));
}

bool HasCuttingCounterplay(const Point& stone) {
  return AnyOf(Quadrants(stone), [](const Shape& at) {
    // Liberties of 2 and 3 pass; 3 and 3 fail, as neither side is close to atari, and so do 2 and
    // 4.
    const int first = at(1, 0).Liberties();
    const int second = at(0, 1).Liberties();
    return IsCrosscut(at) && at(1, 1).Liberties() > 1 && first < 4 && second < 4 &&
           (first == 2 || second == 2);
  });
}

// The cut matters unless both sides of it are weak, or both alive.
bool IsCuttingStone(const Point& stone) {
  return AnyOf(Quadrants(stone), [](const Shape& at) {
    const std::array sides = {at(1, 0), at(0, 1)};
    return IsCrosscut(at) && !AllOf(sides, LacksEyes) && AnyOf(sides, [](const Point& side) {
             return EyeDigit(side.GroupMarkSnapshot()) < TwoEyes;
           });
  });
}

}  // namespace

bool HasNoCounterplayAroundStone(const Point& stone) {
  // Exactly one idle capture settles the matter. With two, the test below meets both of them in
  // atari and answers false.
  if (CountOf(Sides(stone), IsIdleCapture) == 1) return true;
  return NoneOf(stone.Neighbours(), [](const Point& wall) {
    return wall.IsOther() &&
           (wall.InAtari() || (wall.IsEnclosed() && EyeDigit(wall.GroupMarkSnapshot()) <= OneEye));
  });
}

bool TouchesEnclosedWeakGroup(const Point& point) {
  return AnyOf(point.Neighbours(), [](const Point& stone) {
    return stone.IsStone() && stone.IsEnclosed() && stone.GroupEyeDigit() <= OneEye;
  });
}

bool HasAnyTwoLibertyNeighbour(const Point& point) {
  return AnyOf(point.Neighbours(), [](const Point& stone) { return stone.Liberties() == 2; });
}

bool IsIdleKo(const Point& stone) {
  return stone.IsKoStone() && !HasAnyTwoLibertyNeighbour(stone.AtariLiberty()) &&
         KoStoneSplitsNoWeakUnit(stone);
}

bool IsRunningPointless(const Anchor& chain) {
  // With two escape liberties a crosscut no longer helps the chain; from three on it makes running
  // worthwhile.
  return IsChainShutIn(chain, 2) && !ExtensionThreatensNeighbour(chain) &&
         (chain.EscapeLiberties() < 3 || !HasCuttingCounterplay(chain));
}

int RateExtensionPoint(const Anchor& chain, const Point& point) {
  // The result is 0, 5 or 10. The second bonus looks at the whole chain and not at `point`: one
  // cutting stone anywhere earns it, and more add nothing. A key point for a cutting chain with a
  // stake of 4 is thus worth 14 to a caller that adds the stake.
  const bool isKeyPoint =
      point.KeyPoint() == key::EyeCapture || point.KeyPoint() == key::Connection(chain.Own());
  return (isKeyPoint ? 5 : 0) + (AnyOf(StonesOf(chain), IsCuttingStone) ? 5 : 0);
}

}  // namespace marlowin::tactics
