#include "engine/analysis/analysis.h"
#include "engine/analysis/dead_stones.h"
#include "engine/analysis/ownership.h"
#include "engine/reading/neighbours.h"
#include "engine/reading/shape.h"

namespace marlowin {
namespace analysis {
namespace {

// An opposing stone touches the point; or a stone in atari does, with no dead stone beside it.
bool IsLeak(const GameState& state, Colour owner, Cell point) {
  const auto isSound = [&](Cell cell) { return IsSound(state.PointStatus[cell]); };
  return AnyOf(Neighbours(point), [&](Cell cell) {
    return state.Board[cell] == Other(owner) ||
           (state.Liberties[cell] == 1 && AllOf(Flanks(point, cell), isSound));
  });
}

// Gives one side the regions that its stones and its influence close in. A cancelled point starts
// no fill, but is filled with the region that it lies in.
class TerritoryFill {
 public:
  TerritoryFill(GameState& state, Colour owner, CellSet& filled)
      : state_(state), owner_(owner), filled_(filled) {}

  void TryFrom(Cell start) {
    if (filled_.Contains(start) || open_.Contains(start) || !IsInside(start) ||
        state_.PointStatus[start] == TerritoryOf(owner_)) {
      return;
    }
    const CellList region = Flood(start, [&](Cell cell) { return IsInside(cell); });
    if (AnyOf(region, [&](Cell point) { return IsLeak(state_, owner_, point); })) {
      for (const Cell point : region) open_.Insert(point);
      return;
    }
    for (const Cell point : region) {
      state_.PointStatus[point] = TerritoryOf(owner_);
      filled_.Insert(point);
    }
  }

 private:
  bool IsInside(Cell cell) const {
    return IsEmpty(state_, cell) && state_.PointStatus[cell] != SideOf(owner_);
  }

  GameState& state_;
  Colour owner_;
  CellSet& filled_;  // By either side.
  CellSet open_;     // No fill mends a leak, so these need not be tried again.
};

void FillEnclosedRegions(GameState& state) {
  const auto isDeadOrSeki = [&](Cell cell) {
    return IsTroubled(state.PointStatus[cell]) || state.KeyPoint[cell] == key::SekiStone;
  };
  CellSet filled;
  TerritoryFill white(state, White, filled);
  TerritoryFill black(state, Black, filled);
  for (const Cell point : BoardPoints) {
    if (!IsEmpty(state, point) || state.PointStatus[point] == CancelledTerritory ||
        AnyOf(Neighbours(point), isDeadOrSeki)) {
      continue;
    }
    white.TryFrom(point);
    black.TryFrom(point);
  }
}

void ClearKeyPointsOfStones(GameState& state) {
  for (const Cell stone : StonesNewestFirst(state)) state.KeyPoint[stone] = key::None;
}

void ClaimRoundDeadStones(GameState& state) {
  for (const Cell stone : StonesNewestFirst(state)) {
    if (!IsDead(state.PointStatus[stone])) continue;
    const Colour captor = Other(state.Board[stone]);
    for (const Cell point : PointsInReach(state, stone)) {
      if (state.PointStatus[point] == SideOf(captor)) {
        state.PointStatus[point] = TerritoryOf(captor);
      }
    }
  }
}

bool HasNoLiveAtariDiagonal(const Point& point) {
  return NoneOf(point.Diagonals(), [](const Point& at) { return at.InAtari() && !at.IsDead(); });
}

// Once the outer liberty of a two-liberty chain is taken, it has to connect on the inner one.
void WithdrawForcedConnections(GameState& state) {
  for (const Cell cell : EachChainOnce(state)) {
    const Shape stone(state, cell);
    if (stone.Liberties() != 2 || !stone.IsSound()) continue;

    const int influence = SideOf(stone.Own());
    const Point inner = stone.TwoLibA().IsTerritory() ? stone.TwoLibA() : stone.TwoLibB();
    const int outerStatus = stone.LibertyBesides(inner).Status();
    if (inner.IsTerritory() && outerStatus < EyeRegionTemp && outerStatus != influence &&
        HasNoLiveAtariDiagonal(inner)) {
      state.PointStatus[inner] = influence;
      if (inner.KeyPoint() == key::None) state.KeyPoint[inner] = key::WithdrawnTerritory;
    }
  }
}

}  // namespace
}  // namespace analysis

void EstimateTerritory(GameState& state) {
  if (state.MoveCount < 2) return;
  analysis::ReviseDeadStones(state);
  analysis::FillEnclosedRegions(state);
  analysis::ClearKeyPointsOfStones(state);
  analysis::ClaimRoundDeadStones(state);
  analysis::PromoteSurroundedInfluence(state);
  analysis::WithdrawForcedConnections(state);
}

}  // namespace marlowin
