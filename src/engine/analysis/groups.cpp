/*
 * Sorts the stones into groups, writing each group's mark into `PointStatus` and its size into
 * `GroupSize`. Chains in atari are marked first and stand alone; from each chain still unmarked, a
 * flood then spreads along links to own stones without a mark. The link tests read key points,
 * territory and eye captures, so those maps must be filled in and `PointStatus` cleared
 * beforehand.
 */
#include "engine/analysis/groups.h"

#include "engine/analysis/cutting_points.h"
#include "engine/reading/nearby.h"
#include "engine/reading/shape.h"
#include "rules/walks.h"

namespace marlowin::analysis {
namespace {

bool HasKeyPoint(const Point& point) { return point.KeyPoint() != key::None; }

// --- The diagonal to (-1, -1). Each test looks at the cutting point (-1, 0). ---

bool IsCuttingPointLost(const Shape& at) {
  const Point cut = at(-1, 0);
  if (!cut.IsEmpty()) return !cut.IsCapturableOutright() || cut.EscapeLiberties() != 0;
  if (!HasKeyPoint(cut) || at(0, -1).IsCapturableOutright()) return false;

  // Inside territory a cut only works on the second line, against a stone with two liberties.
  const Shape there = at.From(cut);
  return !cut.IsTerritory() || (at(-1, -1).Liberties() == 2 && there.X() == SecondLine) ||
         (at.Liberties() == 2 && there.Y() == FarSecondLine);
}

// While the point is empty, only the influence edge can make it doubtful. Once it is taken, an own
// stone in atari at (1, -1) or (0, -2) does so too; both touch the other cutting point, (0, -1).
bool IsCuttingPointDoubtful(const GameState& state, const Shape& at) {
  const Point cut = at(-1, 0);
  if (cut.KeyPoint() == key::InfluenceEdge && at.AnyOwn({{-1, 1}, {-2, 0}})) return true;
  if (cut.IsEmpty()) return false;
  return (state.EyeCaptureMark[cut.Chain()] != 0 && !at(0, -1).IsTerritory()) ||
         at(1, -1).IsOwn(libs == 1) || at(0, -2).IsOwn(libs == 1);
}

bool HoldsDiagonal(const GameState& state, const Shape& at) {
  const Shape mirrored = at.Transposed();
  // The opponent needs both cutting points to part the stones, so the loss of one is tolerated,
  // but a doubt about either refuses the link.
  return !(IsCuttingPointLost(at) && IsCuttingPointLost(mirrored)) &&
         !IsCuttingPointDoubtful(state, at) && !IsCuttingPointDoubtful(state, mirrored);
}

// --- The links that start across the empty point (1, 0) ---

// To (2, 0). A jump that can be cut still holds where the stones can join round through territory.
bool HoldsJump(const Shape& at) {
  const auto canJoinRound = [&](int dy) {
    return at(0, dy).IsTerritory() && at.AreEmpty({{2, dy}, {2, 2 * dy}, {3, dy}, {3, 2 * dy}}) &&
           !at(1, -dy).IsOwn(libs == 1);
  };
  return !IsJumpAtInfluenceEdge(at) &&
         (!HasKeyPoint(at(1, 0)) || canJoinRound(1) || canJoinRound(-1));
}

// To (2, 1).
bool HoldsKnightsMove(const Shape& at) {
  // A half-turn maps this link onto itself, swapping (0, 1) with (2, 0) and (1, 2) with (1, -1),
  // so a change to one condition needs the same change to its twin.
  const bool isWaistSafe = at(0, 1).IsTerritory() || at(2, 0).IsTerritory() ||
                           (!HasKeyPoint(at(1, 0)) && !HasKeyPoint(at(1, 1)));
  return at(1, 1).IsEmpty() && isWaistSafe && !(HasKeyPoint(at(0, 1)) && at(1, 2).IsOwn()) &&
         !(HasKeyPoint(at(2, 0)) && at(1, -1).IsOwn());
}

// To (3, 1), where the edge runs alongside and leaves the opponent little room to cut.
bool HoldsLargeKnightsMoveByEdge(const Shape& at) {
  if (at(3, 0).IsOther() || !at.AreEmpty({{1, 1}, {2, 1}})) return false;

  const int line = at.Y();
  if (at(0, 1).IsOther()) {
    return line == FirstLine && at.Liberties() > 2 && (at(0, 1).InAtari() || !at(1, 2).IsOther());
  }
  // The far lines are the same shapes seen from the other edge. A stone on the second line with
  // its partner on the third is refused if the opponent holds both fourth-line points over the
  // gap: (1, 2) and (2, 2) here, (1, -1) and (2, -1) from the far side.
  return line == FirstLine || line == FarSecondLine ||
         (line == FarThirdLine && !at.AreOther({{1, -1}, {2, -1}})) ||
         (line == SecondLine && !at.AreOther({{1, 2}, {2, 2}}));
}

// To (3, 0), unless opposing stones face each other across it.
bool HoldsTwoPointJump(const Shape& at) {
  const auto isPinched = [&](int dy) {
    return at.AreOther({{0, dy}, {1, -2 * dy}}) || at.AreOther({{3, dy}, {2, -2 * dy}});
  };
  return at(3, 0).Liberties() > 2 && !isPinched(-1) && !isPinched(1);
}

// Gathers one group, from one of its stones along every link that holds.
class GroupFlood {
 public:
  GroupFlood(GameState& state, int id) : state_(state), id_(id) {}

  void LinkGroup(const Point& first) {
    Link(first);
    // NOLINTNEXTLINE(modernize-loop-convert): the list grows while it is walked.
    for (int next = 0; next < stones_.size(); ++next) FollowLinks(Shape(state_, stones_[next]));
    // Direct neighbours link untested, so a chain joins whole and its stones all write the same
    // total: a chain of three and a lone stone a jump away both get 4.
    for (const Cell stone : stones_) state_.GroupSize[state_.ChainMap[stone]] = stones_.size();
  }

 private:
  // `NoStatus` doubles as the unvisited flag: a stone is listed once, which ends the flood, and
  // one that already has a mark is not taken over.
  static bool IsUnlinked(const Point& point) { return point.IsOwn() && point.Status() == NoStatus; }

  void Link(const Point& point) {
    if (!IsUnlinked(point)) return;
    state_.PointStatus[point] = id_;
    stones_.push_back(point);
  }

  void FollowLinks(const Shape& stone) {
    for (const Point& neighbour : stone.Neighbours()) Link(neighbour);
    for (const Shape& at : stone.Copies(I, V, H, R2)) {
      if (IsUnlinked(at(-1, -1)) && HoldsDiagonal(state_, at)) Link(at(-1, -1));
    }
    for (const Shape& at : stone.Copies(I, H, D, R3)) {
      // The far tests take an empty (1, 0) for granted.
      if (at(1, 0).IsEmpty()) FollowFarLinks(at);
    }
  }

  void FollowFarLinks(const Shape& at) {
    if (IsUnlinked(at(2, 0)) && HoldsJump(at)) Link(at(2, 0));
    for (const Shape& side : BothSides(at)) {
      if (IsUnlinked(side(2, 1)) && HoldsKnightsMove(side)) Link(side(2, 1));
      if (IsUnlinked(side(3, 1)) && at(2, 0).IsEmpty() && HoldsLargeKnightsMoveByEdge(side)) {
        Link(side(3, 1));
      }
    }
    const auto isClear = [](const Point& point) { return point.IsEmpty() || point.IsOwn(); };
    if (at.AreEmpty({{2, 0}, {2, -1}, {2, 1}}) && isClear(at(1, -1)) && isClear(at(1, 1))) {
      FollowLinksOverOpenGround(at);
    }
  }

  void FollowLinksOverOpenGround(const Shape& stone) {
    if (IsUnlinked(stone(3, 0)) && HoldsTwoPointJump(stone)) Link(stone(3, 0));
    if (!stone(3, 0).IsEmpty()) return;

    const bool isWideOpen = stone.AreEmpty({{3, -1}, {3, 1}});
    for (const Shape& at : BothSides(stone)) {
      // `Link` checks the target itself, so it may be aimed at an empty point or an opposing
      // stone.
      if (at.AreEmpty({{0, 1}, {1, 2}}) && !at(2, 2).IsOther()) Link(at(3, 1));
      if (isWideOpen) FollowLinksOverOwnedGround(at);
    }
  }

  // The widest links count only where the ownership map has given the ground between to a side.
  void FollowLinksOverOwnedGround(const Shape& at) {
    if (at(1, 0).IsTerritory() || at(0, 1).IsTerritory()) {
      for (const Point& far : {at(2, 2), at(3, 2), at(3, 3)}) Link(far);
    }
    const bool isLineOwned = at(2, 0).IsClaimed();
    if (isLineOwned) Link(at(4, 0));
    if (isLineOwned || at(2, 1).IsClaimed()) Link(at(4, 1));
  }

  GameState& state_;
  int id_;
  CellList stones_;
};

void MarkAtariChain(GameState& state, ChainId chain, int id) {
  for (const Cell stone : StonesOfChain(state, chain)) state.PointStatus[stone] = id + Enclosed;
  state.GroupSize[chain] = state.ChainSize[chain];
}

}  // namespace

// Atari chains must come first: once marked, they can neither start a flood nor be drawn into one.
// Both passes share the counter, so one atari chain and two floods get one, two and three times
// `GroupIdStep`.
void BuildGroups(GameState& state) {
  int id = 0;
  for (const Cell stone : EachChainOnce(state)) {
    if (state.Liberties[stone] != 1) continue;
    MarkAtariChain(state, state.ChainMap[stone], id += GroupIdStep);
  }
  for (const Cell stone : EachChainOnce(state)) {
    if (state.PointStatus[stone] != NoStatus) continue;
    GroupFlood(state, id += GroupIdStep).LinkGroup(Shape(state, stone));
  }
}

}  // namespace marlowin::analysis
