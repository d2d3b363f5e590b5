#include "engine/analysis/dead_stones.h"

#include "engine/analysis/eyes/dead_shapes.h"
#include "engine/analysis/group_marks.h"
#include "engine/analysis/point_tests.h"
#include "engine/reading/neighbours.h"
#include "engine/reading/shape.h"

namespace marlowin::analysis {
namespace {

void NegateEyelessGroups(GameState& state) {
  for (const Cell cell : StonesNewestFirst(state)) {
    const Shape stone(state, cell);
    if (stone.IsEnclosed() && stone.GroupEyeDigit() < EyeAndAHalf) {
      state.PointStatus[cell] = -stone.Status();
    }
  }
}

// Another chain of the group stands a diagonal step or a jump away. Two lone stones do not count.
bool HasLinkedChain(const Shape& stone) {
  const auto isLinked = [&](const Point& other) {
    return other.Status() == stone.Status() && !other.SharesChainWith(stone) &&
           (stone.Size() > 1 || other.Size() > 1);
  };
  return AnyOf(stone.Diagonals(), isLinked) || stone.AnyMatch({I, H, D, R3}, [&](const Shape& at) {
    return at(1, 0).IsEmpty() && isLinked(at(2, 0));
  });
}

// For a chain of four stones or more.
bool HasKillingShapeOfItsSize(const GameState& state, const Point& stone) {
  switch (stone.Size()) {
    case 4:
      return eyes::HasSquareOrPyramidFour(state, stone) ||
             FindSquareCompletionPoint(state, stone.Own(), stone) != NoPoint;
    case 5:
      return eyes::HasCrossedOrBulkyFive(state, stone);
    case 6:
      return eyes::HasRabbitySix(state, stone);
    default:
      return false;
  }
}

bool IsNearLiveOpponent(const Shape& stone) {
  const auto isLivingGroup = [](const Point& other) {
    return other.IsOther() && other.Status() > Seki;
  };
  const auto facesOpponent = [](const Shape& at) {
    return at(1, 0).IsEmpty() &&
           (at(2, -1).IsSoundOther() || at(2, 0).IsSoundOther() || at(2, 1).IsSoundOther() ||
            (at(2, 0).IsEmpty() && at(3, 0).IsSoundOther()));
  };
  return AnyOf(stone.Neighbours(), isLivingGroup) || AnyOf(stone.Diagonals(), isLivingGroup) ||
         stone.AnyMatch({I, H, D, R3}, facesOpponent);
}

// A small chain inside a dead group is one of the stones that kill it.
void ReviveKillingChains(GameState& state) {
  for (const Cell cell : EachChainOnce(state)) {
    const Shape stone(state, cell);
    if (!stone.IsDead()) continue;

    const auto chain = StonesOfChain(state, stone.Chain());
    const auto isExposed = [&](Cell member) { return IsNearLiveOpponent(stone.From(member)); };
    if (AnyOf(chain, isExposed) || HasLinkedChain(stone) ||
        (stone.Size() > 3 && !HasKillingShapeOfItsSize(state, stone)) ||
        HasRoomToLive(state, stone)) {
      continue;
    }
    for (const Cell member : chain) state.PointStatus[member] = Settled;
  }
}

// The bait of a snap-back, one stone or two, lives when the chain that it traps is dead.
void ReviveSnapBackBaits(GameState& state) {
  for (const Cell cell : EachChainOnce(state)) {
    const Shape bait(state, cell);
    const auto isDeadVictim = [&](const Point& stone) {
      return stone.Chain() == bait.CaptureBackLink() && stone.IsDeadGroup();
    };
    if (bait.CaptureBackLink() == 0 || NoneOf(bait.Neighbours(), isDeadVictim)) continue;

    state.PointStatus[bait] = CapturesBack;
    if (const Cell partner = FindNeighbourOfColour(state, bait.Own(), bait)) {
      state.PointStatus[partner] = CapturesBack;
    }
  }
}

void ReviveWithoutTerritory(GameState& state, int deadMark) {
  for (const Cell stone : StonesOfGroup(state, deadMark)) {
    state.PointStatus[stone] = -deadMark;
    for (const Cell point : Neighbours(stone)) {
      if (IsTerritory(state.PointStatus[point])) state.PointStatus[point] = CancelledTerritory;
    }
  }
}

// Two groups that touch cannot both be dead. The race is left open, and neither has territory.
void ReviveOpposingDeadGroups(GameState& state) {
  const auto isInRace = [](const Point& stone) {
    return stone.IsDeadGroup() && stone.Liberties() > 1;
  };
  for (const Cell cell : StonesNewestFirst(state)) {
    const Shape stone(state, cell);
    if (!isInRace(stone)) continue;
    const Cell rival = FirstOf(
        stone.Neighbours(), [&](const Point& other) { return other.IsOther() && isInRace(other); });
    if (rival == NoPoint) continue;
    for (const int mark : {stone.Status(), state.PointStatus[rival]}) {
      ReviveWithoutTerritory(state, mark);
    }
  }
}

// A stone in atari is not cut off while its last liberty leads to a living friend.
bool IsDeadStoneCutOff(const Point& stone) {
  const auto leadsToFriend = [](const Point& liberty) {
    return liberty.IsEmpty() &&
           AnyOf(liberty.Neighbours(), [](const Point& other) { return other.IsSoundOwn(); });
  };
  return !stone.InAtari() || NoneOf(stone.Neighbours(), leadsToFriend);
}

void MarkSurroundingsOfDeadStones(GameState& state) {
  for (const Cell cell : StonesNewestFirst(state)) {
    const Shape stone(state, cell);
    if (!stone.IsDead()) continue;
    const int code = IsDeadStoneCutOff(stone) ? SideOf(stone.Other()) : NeutralRegion;
    for (const Cell point : Neighbours(cell)) {
      if (IsEmpty(state, point)) state.PointStatus[point] = code;
    }
  }
}

}  // namespace

void ReviseDeadStones(GameState& state) {
  NegateEyelessGroups(state);
  ReviveKillingChains(state);
  ReviveSnapBackBaits(state);
  ReviveOpposingDeadGroups(state);
  MarkSurroundingsOfDeadStones(state);
}

}  // namespace marlowin::analysis
