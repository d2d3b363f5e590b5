#include "engine/search/tactics/three_liberty_attack.h"

#include "engine/search/tactics/reasons.h"
#include "engine/search/tactics/shut_in.h"
#include "engine/search/tactics/three_liberties.h"

namespace marlowin::tactics {
namespace {

constexpr int EdgeStoneScore = 3;

// A lone first-line stone is cut off from the friend that it has on one side.
//   -------------
//   . . . @ . . .
//   . . . . * . O
//         X
Cell FindEdgeStoneAttack(const Point& stone) {
  if (stone.Size() != 1 || stone.Line() != 1) return NoPoint;
  for (const Shape at : Shape(stone).Copies(I, H, V, R2, D, R3, R1, A)) {
    if (at.Y() == FirstLine && at(0, 2).IsSoundOther() && at(3, 1).IsSoundOwn() &&
        at.AreEmpty({{-3, 0}, {-2, 0}, {-1, 0}, {1, 0}, {2, 0}, {3, 0}}) &&
        at.AreEmpty({{-3, 1}, {-2, 1}, {0, 1}, {2, 1}}) && at.AreFree({{-1, 1}, {1, 1}}) &&
        !at(1, 2).IsOwn()) {
      return at(1, 1);
    }
  }
  return NoPoint;
}

// Another chain of the group is a jump or a knight's move away, and extending there gains room.
bool CanConnectOut(const Anchor& chain) {
  const auto isAlly = [&](const Point& stone) {
    return stone.IsStone() && stone.Status() == chain.Status() && !stone.SharesChainWith(chain);
  };
  const auto hasKnightsLink = [&](const Shape& at) {
    const Point waist = at(1, 1);
    return isAlly(at(2, 1)) &&
           (waist.IsEmpty() || (waist.IsOther(libs == 2) && waist.IsTroubled()));
  };
  const auto facesAlly = [&](const Shape& at) {
    return at(1, 0).IsEmpty() &&
           (isAlly(at(2, 0)) || hasKnightsLink(at) || hasKnightsLink(at.FlipY()));
  };
  return AnyOf(StonesOf(chain), [&](const Anchor& stone) {
    const auto at = stone.FirstMatch({I, H, D, R3}, facesAlly);
    return at && (*at)(1, 0).LibertiesIfOwn() > 3;
  });
}

// A liberty that the mover cannot fill is a connection, or there are two such. A self-atari point
// does not count if it can be approached from a liberty beside it.
bool HasClosedLiberties(const Point& chain, const LibertyTrio& liberties) {
  int closed = 0;
  for (const Block& block : Blocks(liberties)) {
    if (block.point.IsFree()) continue;
    if (IsConnectingLiberty(chain, block.point)) return true;
    const auto isApproach = [&](const Point& other) {
      return other.IsFree() && AreOrthogonalNeighbours(other, block.point);
    };
    if (block.point.Mark() != SelfAtariPoint || NoneOf(block.others, isApproach)) ++closed;
  }
  return closed >= 2;
}

// The attacker is comfortable on the liberty, but would not be one step further out.
bool HasTightNeighbourPoint(const Point& liberty) {
  const auto isTight = [](const Point& point) {
    return point.IsEmpty() && point.LibertiesIfOther() < 3;
  };
  return AnyOf(liberty.Neighbours(), isTight) && liberty.LibertiesIfOther() > 2;
}

bool IsOuterPointCramped(const Block& block) {
  const Point outer = FindEmptyNeighbourBesides(block.point, {block.others[0], block.others[1]});
  return AttackerRoom(outer) < 4;
}

// The chain gains nothing by running, and could be stopped in comfort wherever it runs.
bool CanWait(const Block& block) {
  const Liberty& liberty = block.point;
  const auto isShortAttacker = [](const Point& stone) { return stone.IsOther(libs < 4); };
  return liberty.room < 4 && (liberty.room != 3 || NoneOf(liberty.Neighbours(), isShortAttacker)) &&
         !IsOuterPointCramped(block);
}

// From the liberty the chain would reach a friend, past a stone of two liberties at s.
//   @ . O     @ is the liberty
//   O s
bool IsLinkBeyondLiberty(const Point& chain, const Point& liberty) {
  return AnyOf(AllViews(liberty), [&](const Shape& at) {
    return at(1, 0).IsEmpty() && at(2, 0).IsSteadyOwn() && at(1, 1).Liberties() == 2 &&
           at(0, 1).SharesChainWith(chain);
  });
}

Cell FindAttack(const Anchor& chain) {
  const LibertyTrio liberties = MeasureLiberties(chain, DefenderRoom);
  const auto middle = FindLineOfLiberties(liberties);
  if (middle && FindSqueezedSide(chain.State(), *middle)) return *middle;
  if (CanConnectOut(chain) || HasClosedLiberties(chain, liberties)) return NoPoint;

  const auto blocks = Blocks(liberties);
  for (const Block& block : blocks) {
    if (block.LeavesRoomBelow(3) && HasTightNeighbourPoint(block.point)) return block.point;
  }
  if (AllOf(blocks, CanWait)) return NoPoint;
  for (const Block& block : blocks) {
    if (block.LeavesRoomBelow(5) && block.point.IsFree() &&
        IsLinkBeyondLiberty(chain, block.point)) {
      return block.point;
    }
  }
  for (const Block& block : blocks) {
    if (block.point.IsFree() && DoesBlockCatch(chain, block)) return block.point;
  }
  return NoPoint;
}

}  // namespace

void PostAttackThreeLibertyChain(const Anchor& chain) {
  if (const Cell cut = FindEdgeStoneAttack(chain); cut != NoPoint) {
    return chain.Post(cut, EdgeStoneScore, reason::ThreeLibertyAttack);
  }
  if (IsChainShutIn(chain, 3)) return;
  if (const Cell attack = FindAttack(chain); attack != NoPoint) {
    chain.Post(attack, chain.Stake(), reason::ThreeLibertyAttack);
  }
}

}  // namespace marlowin::tactics
