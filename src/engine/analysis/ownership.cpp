/*
 * Sorts the empty points by owner in stages that share `PointStatus`. Influence from the stones
 * goes down first, then floods turn the points still at `NoStatus` into territory or neutral
 * ground. Leftover single points are claimed next, and influence that is closed in becomes
 * territory last. Each stage reads what the one before it wrote, so the order is fixed.
 */
#include "engine/analysis/ownership.h"

#include "engine/analysis/influence.h"
#include "engine/reading/neighbours.h"

namespace marlowin::analysis {
namespace {

// Floods the points that have no code yet, and gives up at the first sign that they are open. The
// points that it has visited by then are neutral; the rest wait for another flood.
class RegionFlood {
 public:
  RegionFlood(GameState& state, Colour owner) : state_(state), owner_(owner) {}

  void Fill(Cell start) {
    const int code = IsEnclosedRegion(start) ? TerritoryOf(owner_) : NeutralRegion;
    // After a failed flood, an unvisited point beside a visited one now touches `NeutralRegion`,
    // so a later flood that gets to it ends as neutral too.
    for (const Cell point : visited_) state_.PointStatus[point] = code;
  }

 private:
  // A stone in atari opens the region whichever side it belongs to, as a wall that can be taken
  // next move holds nothing.
  bool OpensRegion(Cell cell) const {
    const int status = state_.PointStatus[cell];
    return state_.Board[cell] == Other(owner_) || state_.Liberties[cell] == 1 ||
           status == NeutralRegion || status == SideOf(Other(owner_));
  }

  bool IsEnclosedRegion(Cell point) {
    // Set before the recursion, which enters only `NoStatus` points, so that no point is visited
    // twice.
    state_.PointStatus[point] = FloodTemp;
    visited_.push_back(point);
    const auto neighbours = Neighbours(point);
    return NoneOf(neighbours, [&](Cell cell) { return OpensRegion(cell); }) &&
           AllOf(neighbours, [&](Cell cell) {
             return !IsEmpty(state_, cell) || state_.PointStatus[cell] != NoStatus ||
                    IsEnclosedRegion(cell);
           });
  }

  GameState& state_;
  Colour owner_;
  CellList visited_;
};

void FloodRegions(GameState& state) {
  for (const Cell stone : StonesNewestFirst(state)) {
    if (state.Liberties[stone] < 2) continue;
    for (const Cell point : PointsInReach(state, stone)) {
      if (state.PointStatus[point] == NoStatus) RegionFlood(state, state.Board[stone]).Fill(point);
    }
  }
}

// A point that no flood has reached, because one side's influence lies all round it.
void ClaimSinglePoints(GameState& state) {
  for (const Cell point : BoardPoints) {
    if (!IsEmpty(state, point) || state.PointStatus[point] != NoStatus) continue;
    for (const Colour owner : {White, Black}) {
      const auto isWall = [&](Cell cell) {
        // Stones are still at `NoStatus` here, so a point beside a stone of either colour fails
        // the test.
        return state.PointStatus[cell] == SideOf(owner) || state.Board[cell] == OffBoard;
      };
      if (AllOf(Neighbours(point), isWall)) state.PointStatus[point] = TerritoryOf(owner);
    }
  }
}

bool BordersTerritory(const GameState& state, Colour owner, Cell cell) {
  const int status = state.PointStatus[cell];
  if (state.Board[cell] == owner) return state.Liberties[cell] > 1;
  if (state.Board[cell] == Other(owner)) return IsDead(status);
  return status == SideOf(owner) || status == TerritoryOf(owner) || status == OffBoardStatus;
}

}  // namespace

void BuildOwnershipMap(GameState& state) {
  state.KeyPoint.fill(key::None);
  state.EyeRegionCode.fill(0);
  FillBoard(state.PointStatus, NoStatus);

  MarkInfluence(state);
  FloodRegions(state);
  ClaimSinglePoints(state);
  PromoteSurroundedInfluence(state);
}

void PromoteSurroundedInfluence(GameState& state) {
  for (const Cell point : BoardPoints) {
    int& status = state.PointStatus[point];
    if (status != BlackSide && status != WhiteSide) continue;
    const Colour owner = status == BlackSide ? Black : White;
    // A point promoted earlier in the scan still counts for its neighbours, as `BordersTerritory`
    // accepts influence and territory alike. The scan order therefore does not change the result.
    if (AllOf(Neighbours(point), [&](Cell cell) { return BordersTerritory(state, owner, cell); })) {
      status = TerritoryOf(owner);
    }
  }
}

}  // namespace marlowin::analysis
