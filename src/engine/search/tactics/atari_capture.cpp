#include "engine/search/tactics/atari_capture.h"

#include "engine/reading/chain_relations.h"
#include "engine/reading/trial.h"
#include "engine/search/tactics/atari_prospects.h"
#include "engine/search/tactics/chain_view.h"
#include "engine/search/tactics/reasons.h"

namespace marlowin::tactics {
namespace {

// A stone or two, walled in, that could only connect to stones as dead as they are.
bool IsDeadWeight(const Point& chain) {
  const auto isViableFriend = [](const Point& stone) {
    return stone.IsOwn() && (stone.Status() < Enclosed || stone.GroupEyeDigit() > OneEye);
  };
  return chain.Size() < 3 && chain.IsEnclosed() && !HasEmptyDiagonal(chain) &&
         NoneOf(chain.AtariLiberty().Neighbours(), isViableFriend) &&
         HasNoCounterplayAroundStone(chain);
}

// A ko between stones that are out of danger and a group that is dead whoever wins it.
bool IsKoOfDeadGroup(const Point& stone) {
  const auto isSafe = [](const Point& point) {
    return point.IsOffBoard() || point.Status() < Enclosed || EyeDigit(point.Status()) > OneEye;
  };
  return stone.IsKoStone() && AllOf(stone.Neighbours(), isSafe) &&
         TouchesEnclosedWeakGroup(stone.AtariLiberty());
}

// While the ko may not be retaken, an atari on the chain behind it raises the stakes.
void PostKoApproach(const Anchor& stone) {
  const Point ko = stone.AtariLiberty();
  const Point wall = FindNeighbour(ko, [&](const Point& neighbour) {
    return neighbour.IsOwn(libs == 2) && neighbour.LibertyBesides(ko).IsFree();
  });
  if (wall != NoPoint && ko.LibertiesIfOwn() == 2) {
    stone.Post(wall.LibertyBesides(ko), stone.Stake() + 2, reason::Capture);
  }
}

// The capturing stone could be put in atari, and connecting would not get it out.
bool CaptureInvitesAtari(const Anchor& stone) {
  GameState& state = stone.State();
  const Point liberty = stone.AtariLiberty();
  if (stone.Size() != 1 || AttackerRoom(liberty) != 2) return false;

  const BoardChange capture(state, stone.Other(), liberty);
  if (stone.At(FindFirstLiberty(state, liberty)).LibertiesIfOwn() < 2) return false;
  const BoardChange captured(state, Empty, stone);
  return stone.LibertiesIfOther() < 2;
}

bool ChainTouchesEnclosedTwoLibertyStone(const Anchor& chain) {
  return ChainTouches(
      chain, [](const Point& stone) { return stone.Liberties() == 2 && stone.IsEnclosed(); });
}

// The chain could take something of the mover's first, and more than a ko that nobody needs.
bool IsUrgentMutualAtari(const Anchor& chain) {
  if (!chain.HasAtariNeighbour()) return false;
  const Point victim = chain.AtariNeighbour();
  const bool isTriflingKo = victim.Size() == 1 && victim.IsKoStone() && !victim.IsHandled() &&
                            !HasAnyTwoLibertyNeighbour(victim.AtariLiberty());
  return !isTriflingKo || !chain.AtariLiberty().IsFree() ||
         ChainTouchesEnclosedTwoLibertyStone(chain);
}

// A lone stone between two of one group, which can only run to the second line and to no friend.
bool RunsIntoEdge(const Shape& at) {
  const Point liberty = at.AtariLiberty();
  return at.Size() == 1 &&
         NoneOf(liberty.Neighbours(), [](const Point& stone) { return stone.IsOwn(libs > 1); }) &&
         ((EdgeDistX(liberty) == 2 && at(0, -1).Status() == at(0, 1).Status()) ||
          (EdgeDistY(liberty) == 2 && at(-1, 0).Status() == at(1, 0).Status()));
}

// Where the chain would run to from its liberty, next to a friend: a stone there catches it too.
Cell FindPointBesideLiberty(const Point& liberty) {
  for (const Shape at : Sides(liberty)) {
    if (at(1, 0).IsFree() && at(2, 0).IsEmpty() &&
        AreStoneAndSpace(at.Own(), at(1, -1), at(1, 1))) {
      return at(1, 0);
    }
  }
  return NoPoint;
}

void PostCaptureOfRunner(const Anchor& chain) {
  if (chain.Status() < Enclosed) SetChainCode(chain.State(), chain.Chain(), AtariHandled);
  if (IsRunningPointless(chain)) return;

  const Point liberty = chain.AtariLiberty();
  const Cell beside = chain.EscapeLiberties() == 2 ? FindPointBesideLiberty(liberty) : NoPoint;
  const Point move = beside != NoPoint ? chain.At(beside) : liberty;
  chain.Post(move, RateExtensionPoint(chain, move) + chain.Stake(), reason::Capture);
}

//   X X
//   @ .
//     *
void PostSnapBack(const Anchor& bait) {
  const auto fits = [](const Shape& at) {
    return at(1, 0).IsEmpty() && at(1, 1).IsFree() && at(0, -1).IsOther(libs == 1) &&
           at(1, -1).IsOther() && !at(-1, -1).IsOwn(libs < 2) && !at(-1, 1).IsOwn(libs < 2);
  };
  const auto at = bait.FirstMatch({R2, A, H, R1, R3, V, D, I}, fits);
  if (at && (*at)(1, 0).LibertiesIfOther() == 1) {
    bait.Post((*at)(1, 1), (*at)(0, -1).Size() + 5, reason::SnapBack);
  }
}

}  // namespace

void PostCaptureAtariChain(const Anchor& chain) {
  GameState& state = chain.State();
  const Point liberty = chain.AtariLiberty();
  if (liberty.Mark() == CaptureBackTrap || IsDeadWeight(chain) || IsKoOfDeadGroup(chain)) return;
  if (liberty.Mark() == KoBan) return PostKoApproach(chain);
  if (CaptureInvitesAtari(chain)) return;

  if (IsUrgentMutualAtari(chain)) {
    chain.Post(liberty, chain.Stake() + 2, reason::Capture);
    SetChainCode(state, chain.Chain(), AtariHandled);
  } else if (IsIdleKo(chain)) {
    state.PointStatus[chain] = AtariHandled;
  } else if (RunsIntoEdge(chain)) {
    state.PointStatus[chain] = GivenUp;
  } else if (chain.EscapeLiberties() <= 0) {
    SetChainCode(state, chain.Chain(), GivenUp);
  } else {
    PostCaptureOfRunner(chain);
  }
}

void PostSnapBacks(GameState& state) {
  for (const Anchor stone : StoneAnchors(state)) {
    if (stone.IsMovers(libs == 1) && stone.Size() == 1) PostSnapBack(stone);
  }
}

}  // namespace marlowin::tactics
