#include "engine/search/tactics/lone_stones.h"

#include "engine/search/tactics/atari_prospects.h"
#include "engine/search/tactics/chain_view.h"

namespace marlowin::tactics {
namespace {

// Running would press on an opposing group that is not weak, and so be worth something.
bool RunsTowardsHealthyEnemy(const Point& liberty) {
  const auto isHealthyEnemy = [](const Point& stone) {
    return stone.IsOther() && !LacksEyes(stone);
  };
  return AnyOf(liberty.Diagonals(), isHealthyEnemy) ||
         AnyOf(AllViews(liberty), [&](const Shape& at) {
           return at.AreEmpty({{1, 0}, {1, 1}}) && isHealthyEnemy(at(2, 1));
         });
}

// It can run towards the centre, and the stone that holds it on the edge has an eye to lose.
bool IsSecondLineStoneBesideEyeGroup(const Point& stone) {
  return AnyOf(Sides(stone), [](const Shape& at) {
    return at.X() == SecondLine && at(1, 0) == at.AtariLiberty() &&
           at.AreEmpty({{-1, -1}, {-1, 1}}) && at(-1, 0).GroupEyeDigit() != NoEye;
  });
}

// An attacker that is not enclosed, or alive, or nearly so and with room to grow.
bool HasViableAttacker(const Point& stone) {
  return AnyOf(Sides(stone), [](const Shape& at) {
    const Point attacker = at(1, 0);
    return attacker.IsOther() &&
           (attacker.Status() < Enclosed || attacker.GroupEyeDigit() >= TwoEyes ||
            (attacker.GroupEyeDigit() == EyeAndAHalf &&
             (at(1, -1).IsEmpty() || at(1, 1).IsEmpty())));
  });
}

bool LinksTwoGroups(const Point& stone) {
  const auto isOwn = [](const Point& point) { return point.IsOwn(); };
  const Point first = FindDiagonal(stone, isOwn);
  return AnyOf(stone.Diagonals(), [&](const Point& diagonal) {
    return diagonal.IsOwn() && diagonal.Status() != first.Status();
  });
}

// Its attackers are enclosed and dying, and the friends behind them need no help from it.
bool IsAtariStoneNotWorthSaving(const Point& stone) {
  const Point liberty = stone.AtariLiberty();
  const auto isShortFriend = [](const Point& point) { return point.IsOwn(libs == 2); };
  const auto isSafeFriendOrEdge = [](const Point& point) {
    return point.IsOffBoard() ||
           (point.IsOwn() && (point.Status() < Enclosed || EyeDigit(point.Status()) >= TwoEyes));
  };
  return CountOf(stone.Diagonals(), isSafeFriendOrEdge) >= 2 && !HasViableAttacker(stone) &&
         !LinksTwoGroups(stone) && CountOf(liberty.Neighbours(), isShortFriend) < 2 &&
         !IsSecondLineStoneBesideEyeGroup(stone) && !RunsTowardsHealthyEnemy(liberty);
}

// An attacker with two liberties, that cannot get four by extending.
bool HasCrampedTwoLibertyNeighbour(const Point& stone) {
  return AnyOf(stone.Neighbours(), [](const Point& attacker) {
    return attacker.Liberties() == 2 && attacker.TwoLibA().LibertiesIfOther() < 4 &&
           attacker.TwoLibB().LibertiesIfOther() < 4;
  });
}

// A third-line stone that would run down to the second line, with no friend or open point there.
bool IsDrivenToEdge(const Point& stone) {
  const Point liberty = stone.AtariLiberty();
  const auto isStrongFriend = [](const Point& point) { return point.IsOwn(libs > 1); };
  const auto isOpenAlongEdge = [](const Shape& at) {
    return at.X() == SecondLine && at(0, 1).Status() < WhiteSide;
  };
  return stone.Line() == 3 && liberty.Line() == 2 && NoneOf(liberty.Diagonals(), isStrongFriend) &&
         NoneOf(AllViews(liberty), isOpenAlongEdge) &&
         (stone.EscapeLiberties() != 3 || !HasCrampedTwoLibertyNeighbour(stone));
}

}  // namespace

bool IsExpendableStone(const Point& stone) {
  return (stone.AtariLiberty().IsSelfAtari() && HasNoCounterplayAroundStone(stone)) ||
         IsAtariStoneNotWorthSaving(stone) || IsDrivenToEdge(stone);
}

}  // namespace marlowin::tactics
