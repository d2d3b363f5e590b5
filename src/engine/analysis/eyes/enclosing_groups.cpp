#include "engine/analysis/eyes/enclosing_groups.h"

#include <algorithm>

#include "engine/analysis/eyes/eye_site.h"
#include "engine/reading/chain_relations.h"

// Here "own" is the chain that may be dead, and a rival is an opposing chain next to it.

namespace marlowin::eyes {
namespace {

constexpr int MaxRivals = 14;
using GroupMarks = FixedList<int, MaxRivals>;

bool Touches(const Point& point, const Point& stone) {
  return AnyOf(point.Neighbours(), [&](const Point& next) { return next.SharesChainWith(stone); });
}

bool IsSharedLiberty(const Point& point, const Point& first, const Point& second) {
  return point.IsEmpty() && Touches(point, first) && Touches(point, second);
}

// A stone of the group is a diagonal step or a jump away from a friend that is in no danger.
bool CanConnectOut(const Point& stone) {
  const auto isHaven = [](const Point& point) {
    return point.IsOwn() && (point.Status() < Enclosed || point.Liberties() > 3);
  };
  const auto connectsDiagonally = [&](const Shape& diagonal) {
    return isHaven(diagonal) && diagonal.Size() > 1 && AnyHolds(Inside(diagonal), Empty);
  };
  const auto connectsByJump = [&](const Shape& gap) { return gap.IsEmpty() && isHaven(gap(1, 0)); };

  return AnyOf(analysis::StonesOfGroup(stone.State(), stone.Status()), [&](Cell member) {
    return AnyOf(DiagonalViews(stone.At(member)), connectsDiagonally) ||
           AnyOf(NeighbourViews(stone.At(member)), connectsByJump);
  });
}

// The rival has no other group of its colour on a diagonal.
bool DiagonalFriendsShareMark(const Point& rival) {
  return AllOf(StonesOfChain(rival.State(), rival.Chain()), [&](Cell member) {
    return NoneOf(rival.At(member).Diagonals(), [&](const Point& diagonal) {
      return diagonal.Holds(rival.Content()) && diagonal.Status() != rival.Status();
    });
  });
}

// With liberties level, the rival still wins: because it has a friend at a shared liberty, or more
// liberties that take an approach move to fill.
bool WinsEvenRace(const Point& rival, const Point& stone) {
  int shared = 0;
  int helped = 0;
  int approachLead = 0;
  for (const Cell cell : BoardPoints) {
    const Point point = stone.At(cell);
    if (!point.IsEmpty()) continue;
    const bool isOwnLiberty = Touches(point, stone);
    const bool isRivalsLiberty = Touches(point, rival);
    if (isOwnLiberty && isRivalsLiberty) {
      ++shared;
      const bool hasFriend = AnyOf(point.Neighbours(), [&](const Point& next) {
        return next.IsOther() && !next.SharesChainWith(rival);
      });
      if (hasFriend && point.LibertiesIfOwn() == stone.Liberties() - 1) ++helped;
    } else if (isOwnLiberty && point.LibertiesIfOther() == 1) {
      --approachLead;
    } else if (isRivalsLiberty && point.LibertiesIfOwn() == 1) {
      ++approachLead;
    }
  }
  return (helped == 1 && shared < 3) || (shared == 1 && approachLead > 0);
}

// An extension along the rival that gives the chain `liberties`.
Cell FindRaceLibertyPoint(const Point& stone, const Point& rival, int liberties) {
  const auto isRival = [&](const Point& point) { return point.SharesChainWith(rival); };
  for (const Cell member : StonesOfChain(stone.State(), stone.Chain())) {
    const Cell point = FirstOf(NeighbourViews(stone.At(member)), [&](const Shape& next) {
      return AnyOf(Beside(next, 0), isRival) && next.LibertiesIfOwn() == liberties;
    });
    if (point != NoPoint) return point;
  }
  return NoPoint;
}

// `potential` is what the chain is worth in a race. A move that would level it is marked.
bool MayBeatRival(const EyeSite& stone, int potential, const Point& rival) {
  if (rival.InAtari()) return true;
  if (IsEyeless(rival) && rival.Liberties() > 2 && stone.Liberties() > 2 && rival.GroupSize() < 3 &&
      DiagonalFriendsShareMark(rival)) {
    return true;
  }
  if (rival.Status() <= HalfEnclosed || EyeDigit(rival.Status()) >= TwoEyes) return false;

  const int lead = RateChainLibertyPotential(stone.State(), rival) - potential;
  if (lead < 0 || (potential > 3 && lead < 2) || (lead == 0 && !WinsEvenRace(rival, stone))) {
    return true;
  }
  if (lead != 1 && rival.Liberties() != potential + 1) return false;

  const Point extension = stone.At(FindRaceLibertyPoint(stone, rival, potential + 1));
  if (extension.KeyPoint() == key::None) stone.SetKeyPoint(extension, key::RacePoint);
  return extension != NoPoint;
}

// The group with the smallest mark takes in the others, and their eyes if it is short of them.
int MergeGroups(GameState& state, const GroupMarks& marks) {
  const int smallest = *std::ranges::min_element(marks);
  int otherEyes = -EyeDigit(smallest);
  for (const int mark : marks) otherEyes += EyeDigit(mark);

  const int merged = smallest + (EyeDigit(smallest) < TwoEyes ? std::min(otherEyes, ManyEyes) : 0);
  for (const int mark : marks) {
    if (mark != merged) analysis::RelabelGroup(state, mark, merged);
  }
  return merged;
}

}  // namespace

int MergeEnclosingGroups(GameState& state, Cell cell) {
  const EyeSite stone(state, cell, state.Board[cell]);
  const bool isCaught = stone.InAtari() && stone.EscapeLiberties() == 0;
  if (!isCaught && CanConnectOut(stone)) return NoStatus;

  const int potential = RateChainLibertyPotential(state, stone);
  GroupMarks marks;
  int rivals = 0;
  for (const Cell other : EachChainOnce(state)) {
    const Point rival = stone.At(other);
    if (!rival.IsOther() || rival.CaptureBackLink() != 0 ||
        !ChainTouchesCode(state, rival.Chain(), stone.Status())) {
      continue;
    }
    if (MayBeatRival(stone, potential, rival)) return NoStatus;

    // A settled chain, or one in seki, has a verdict in place of a mark.
    const int mark = rival.Status();
    if (++rivals <= MaxRivals && mark >= GroupIdStep && !marks.contains(mark)) {
      marks.push_back(mark);
    }
  }

  if (marks.empty()) return NoStatus;
  // A large group with many liberties will be on the board for a long time, and joins nothing.
  if (stone.GroupSize() > 6 && potential > 3) return marks[0];
  return MergeGroups(state, marks);
}

void JudgeLibertyRace(GameState& state, Cell cell) {
  const Shape stone(state, cell);
  const Point rival = stone.At(FirstOf(EachChainOnce(state), [&](Cell other) {
    const Point chain = stone.At(other);
    return chain.IsOther() && chain.Liberties() <= stone.Liberties() && chain.IsEnclosed() &&
           EyeDigit(chain.Status()) == OneEye && !chain.IsHandled() &&
           IsChainNearChain(state, stone.Chain(), chain);
  }));
  if (rival == NoPoint) return;

  const int shared = CountOf(
      BoardPoints, [&](Cell point) { return IsSharedLiberty(stone.At(point), stone, rival); });
  const int lead = rival.Liberties() + shared - stone.Liberties();
  if (lead < 0) return;

  MarkCredited(state, rival);
  if (lead > 0) {
    // The winner is safe without a second eye, which is what this verdict stands for.
    analysis::RelabelGroup(state, rival.Status(), Seki);
  } else {
    MarkCredited(state, stone);
    state.RelatedChain[rival.Chain()] = stone.Chain();
    state.RelatedChain[stone.Chain()] = rival.Chain();
  }
}

}  // namespace marlowin::eyes
