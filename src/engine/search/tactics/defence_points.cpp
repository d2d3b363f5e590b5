/*
 * Finds replies for a chain of two liberties that is about to be chased, and tests the shape
 * around its liberties. The functions hand a point or a yes or no back to the caller instead of
 * posting a move, so the choice between them lies there. One finder proves its point by reading
 * the ladder again; the others judge by local shape and by counting the liberties that a stone of
 * either colour would have. Some answers also depend on chain statuses, and so on when they are
 * asked for.
 */
#include "engine/search/tactics/defence_points.h"

#include "engine/reading/sequences.h"
#include "engine/search/tactics/chain_view.h"

namespace marlowin::tactics {
namespace {

// A dead stone of either colour touches the point.
bool HasWeakNeighbourStatus(const Point& point) {
  return AnyOf(point.Neighbours(), [](const Point& stone) { return stone.IsDead(); });
}

// It is in atari, or the attack on it has chosen a point, and that point can be played.
bool IsReadyToBeTaken(const Point& stone) {
  const int mark = stone.AtariLiberty().Mark();
  return stone.IsOther(libs < 3) && stone.CaptureBackLink() == 0 &&
         (mark == NoMark || mark == CaptureBackTrap);
}

}  // namespace

LadderBreaker FindLadderBreakingCapture(const Anchor& chain, Cell atari, Cell escape) {
  GameState& state = chain.State();
  const bool isOnEdge = LineNumber(atari) == 1 && LineNumber(escape) == 1;
  const auto isInGroup = [&](const Point& stone) {
    return stone.SharesChainWith(chain) || (stone.Status() == chain.Status() &&
                                            stone.GroupMarkSnapshot() == chain.GroupMarkSnapshot());
  };

  // Several stones of the group may touch the same attacker. Recording its chain keeps the costly
  // ladder reading to one for each victim.
  ChainTable tried;
  for (const Cell stone : StonesNewestFirst(state)) {
    if (!isInGroup(chain.At(stone))) continue;
    for (const Point victim : chain.At(stone).Neighbours()) {
      if (!IsReadyToBeTaken(victim) || tried[victim.Chain()] != 0) continue;
      tried[victim.Chain()] = 1;
      const Cell capture = victim.AtariLiberty();
      if (!ReadLadderAfterDefenderStone(state, chain.Own(), chain, capture, atari, escape)) {
        // The first capture that breaks the ladder is returned, without comparing it with later
        // ones. When both liberties lie on the first line, even a dead victim's capture is not
        // held in reserve.
        return {.point = capture, .isReserve = !isOnEdge && victim.IsDead()};
      }
    }
  }
  return {};
}

Cell FindShorteningPoint(const Point& escape) {
  Cell attacker = NoPoint;
  for (const Point neighbour : escape.Neighbours()) {
    // If several attackers of three liberties touch the point, the last one met is used.
    if (neighbour.IsOther(libs == 3)) attacker = neighbour;
  }
  if (attacker == NoPoint) return NoPoint;
  const TwoLiberties liberties = FindTwoLiberties(escape.State(), attacker, {escape});
  if (!liberties) return NoPoint;

  // Say the attacker's liberties are `escape`, a and b. A stone at a leaves it two, but the move
  // is refused if the attacker would reach five or more by running to b. An atari beside the move
  // also rules it out, unless a dead stone touches it.
  const auto shortens = [&](Cell move, Cell wayOut) {
    return IsFree(escape.State(), move) && escape.At(wayOut).LibertiesIfOther() < 5 &&
           (HasNoNeighbourInAtari(escape.State(), move) || HasWeakNeighbourStatus(escape.At(move)));
  };
  if (shortens(liberties.first, liberties.second)) return liberties.first;
  return shortens(liberties.second, liberties.first) ? liberties.second : NoPoint;
}

Cell FindNeighbourChainExtension(const Point& chain, const Point& escape) {
  const Point partner = FindNeighbour(escape, [&](const Point& stone) {
    return stone.IsOwn(libs == 2) && !stone.SharesChainWith(chain);
  });
  if (partner == NoPoint) return NoPoint;

  // The partner has exactly two liberties, so the one besides `escape` is well defined. An eye
  // point is accepted only if it is false for good, since filling a real eye would cost the
  // partner that eye.
  const Point extension = partner.LibertyBesides(escape);
  const bool isPlayable =
      extension.IsFree() || (extension.Mark() == EyePoint && IsLastingFalseEye(extension));
  return isPlayable && extension.LibertiesIfOwn() > 3 ? extension : NoPoint;
}

//       .
//   @ * .     @ is the liberty
//     X .
Cell FindExtensionBesideWeakStone(const Point& liberty) {
  if (liberty.Line() == 1) return NoPoint;
  for (const Shape at : AllViews(liberty)) {
    if (at(1, 1).IsSoundOther(libs == 2) && at(1, 0).IsFree() &&
        at.AreEmpty({{2, -1}, {2, 0}, {2, 1}}) && !at.AnyOther({{3, 0}, {3, 1}})) {
      // The attacker's best cut is on the liberty itself, so the jump is trusted only if a stone
      // there would have at most two liberties. That count is the same in every view, so the first
      // match can settle the answer.
      return liberty.LibertiesIfOther() < 3 ? at(1, 0) : NoPoint;
    }
  }
  return NoPoint;
}

Cell FindConnectionFromStrongNeighbour(const Point& strong) {
  const auto isAnotherFriend = [&](const Point& stone) {
    return stone.IsOwn() && !stone.SharesChainWith(strong);
  };
  // Where an attacker's stone would have a single liberty the cut is no threat yet, so such a link
  // is not offered.
  const auto connects = [&](const Point& link) {
    return link.IsFree() && AnyOf(link.Neighbours(), isAnotherFriend) &&
           link.LibertiesIfOwn() > 2 && link.LibertiesIfOther() > 1;
  };
  return FindNextToChain(strong, connects);
}

bool IsLibertyFlankedByAttacker(const Point& chain, const Point& liberty) {
  return AnyOf(Sides(liberty), [&](const Shape& at) {
    return at(1, 0).SharesChainWith(chain) && at.AreOther({{1, -1}, {1, 1}});
  });
}

bool IsCounterThreatExtension(const Point& liberty) {
  const auto isOwn = [](const Point& stone) { return stone.IsOwn(); };
  const auto isShortAttacker = [](const Point& stone) {
    return stone.IsOther(libs == 2) || stone.IsOther(libs == 3);
  };
  // Exactly one own neighbour means that nothing else is joined; two stones of the same chain also
  // fail. The attacker beside it drops from three liberties to two, or from two to one.
  return CountOf(liberty.Neighbours(), isOwn) == 1 &&
         AnyOf(liberty.Neighbours(), isShortAttacker) && liberty.LibertiesIfOwn() > 2;
}

bool AreLibertiesOnOpenSecondLine(const Point& first, const Point& second) {
  const auto isOpen = [](const Shape& at) {
    return at.X() == SecondLine && at.AreEmpty({{0, -1}, {0, 1}}) && !at.AnyOwn({{0, -2}, {0, 2}});
  };
  // With the liberties at 5 and 6 along the edge, the two checks together need 4 to 7 empty and no
  // own stone at 3 or 8.
  return AreOrthogonalNeighbours(first, second) && AnyOf(Sides(first), isOpen) &&
         AnyOf(Sides(second), isOpen);
}

bool IsLastingFalseEye(const Point& point) {
  // Taking a marked attacker on a diagonal could make the eye real, so the answer holds only for
  // the statuses set so far.
  return IsFalseEye(point) && NoneOf(point.Diagonals(), IsMarkedAttacker);
}

}  // namespace marlowin::tactics
