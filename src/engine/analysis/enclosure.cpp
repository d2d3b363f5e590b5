#include "engine/analysis/enclosure.h"

#include "engine/analysis/group_marks.h"
#include "engine/reading/neighbours.h"
#include "engine/reading/shape.h"

namespace marlowin::analysis {
namespace {

void MarkOpening(GameState& state, const Point& point) {
  state.KeyPoint[point] =
      point.KeyPoint() == key::None ? key::Opening(point.Own()) : key::SharedOpening;
}

// --- Out to the right, across the board ---

// The stone is at the front of its group, and nothing strong stands in its way.
bool HasWayOut(const Shape& at) {
  const auto isOfGroup = [&](int dx, int dy) { return at(dx, dy).Status() == at.Status(); };
  const auto isBarred = [&](int dx) {
    return isOfGroup(dx, 0) || at(dx, 0).Status() == SideOf(at.Other()) ||
           at(dx, 0).IsOther(libs > 2);
  };
  const auto isSideClear = [&](int dy) {
    const bool isCentreSide = at.Y() == (dy > 0 ? ThirdLine : FarThirdLine);
    if (isCentreSide ? at.AnyOther({{1, dy}, {2, dy}}) : isOfGroup(1, dy)) return false;
    return !isOfGroup(2, dy) && !isOfGroup(3, dy) && !at.AreOther({{0, -dy}, {2, dy}}) &&
           !(at.Liberties() == 2 && at(1, dy).IsOther(libs > 2));
  };
  const auto isFlanked = [&](int dy) {
    return at.AnyOther({{1, dy}, {2, dy}, {3, dy}, {4, dy}, {1, 2 * dy}, {2, 2 * dy}, {3, 2 * dy}});
  };
  return at.AreEmpty({{1, 0}, {2, 0}}) && !isBarred(3) && !isBarred(4) && isSideClear(-1) &&
         isSideClear(1) && !(isFlanked(-1) && isFlanked(1));
}

// A stone in contact with others may jump only on the third line, with the edge side in hand.
bool CanJumpOut(const Shape& stone) {
  const auto isShelteredByEdge = [](const Shape& at) {
    return at.Y() == ThirdLine && at(1, -1).IsEmpty() && !at.AnyOther({{0, -1}, {-1, -1}}) &&
           (at(1, 1).IsEmpty() || at.AnyOwn({{0, -1}, {-1, -1}}));
  };
  const bool isInContact = !stone.AreEmpty({{1, -1}, {1, 1}}) || stone.AnyOther({{0, -1}, {0, 1}});
  return stone.Liberties() > 2 && stone.AreEmpty({{2, -1}, {2, 1}}) &&
         (!isInContact || isShelteredByEdge(stone) || isShelteredByEdge(stone.FlipY()));
}

// A solid extension is worth marking when the stone is pressed, and the move makes no heavy shape.
bool IsSolidExtensionCalledFor(const Shape& at) {
  const auto isPointless = [&](int dy) {
    return at(1, dy).Status() == at.Status() || AreStoneAndSpace(at.Own(), at(0, dy), at(1, dy)) ||
           at.AreOther({{1, dy}, {2, dy}});
  };
  return at(1, 0).KeyPoint() == key::None && !isPointless(-1) && !isPointless(1) &&
         at.AnyOther({{0, -1}, {0, 1}, {1, -1}, {1, 1}});
}

bool OpensAcrossBoard(GameState& state, const Shape& at) {
  const bool facesCentre = at.X() >= SecondLine && at.X() <= FourthLine && EdgeDistance(at.Y()) > 2;
  if (!facesCentre || !HasWayOut(at)) return false;

  if (CanJumpOut(at)) {
    MarkOpening(state, at(2, 0));
  } else if (IsSolidExtensionCalledFor(at)) {
    MarkOpening(state, at(1, 0));
  }
  return true;
}

// --- Upwards along the left edge, from the second line ---

bool OpensAlongEdge(GameState& state, const Shape& at) {
  const auto isRowEmpty = [&](int dy) { return at.AreEmpty({{0, dy}, {1, dy}}); };
  if (at.X() != SecondLine || !AllOf(std::array{-1, -2, -3, -4, -5}, isRowEmpty) ||
      at(0, -1).IsClaimed()) {
    return false;
  }
  if (at(2, -1).IsOther()) {
    MarkOpening(state, at(2, -2).IsOther() ? at(0, -2) : at(1, -2));
  } else {
    MarkOpening(state, at(1, 0).IsOwn() ? at(0, -2) : at(1, -1));
  }
  return true;
}

// Extensions are measured towards the centre, so a stone on the centre point never finds one. It is
// not shut in for that, as long as no opposing stone stands next to it.
bool HoldsOpenCentre(const GameState& state, int id) {
  return state.PointStatus[CentrePoint] == id &&
         HasNoStoneOfColourAround(state, Other(state.Board[CentrePoint]), CentrePoint);
}

int CountClosedDirections(GameState& state, int id) {
  constexpr int SideCount = Directions.size();
  FixedList<int, SideCount> open;
  for (const Cell cell : StonesOfGroup(state, id)) {
    const Shape stone(state, cell);
    for (const Shape& at : stone.Copies(I, H, D, R3)) {
      const int direction = at(1, 0) - cell;
      if (!open.contains(direction) && OpensAcrossBoard(state, at)) open.push_back(direction);
    }
    if (stone.Line() > 2) continue;
    for (const Shape& at : stone.Copies(I, V, H, R2, D, R1, R3, A)) {
      const int direction = at(0, -1) - cell;
      if (!open.contains(direction) && OpensAlongEdge(state, at)) open.push_back(direction);
    }
  }
  if (open.empty() && HoldsOpenCentre(state, id)) return SideCount - 1;
  return SideCount - open.size();
}

}  // namespace

// An id above `EnclosureStep` would read as a level, so the groups after the fiftieth are left out.
void RateEnclosures(GameState& state) {
  int lastRated = 0;
  for (const Cell stone : EachChainOnce(state)) {
    const int id = state.PointStatus[stone];
    if (id <= lastRated || id > EnclosureStep) continue;
    lastRated = id;
    RelabelGroup(state, id, id + EnclosureStep * CountClosedDirections(state, id));
  }
}

void RecordEnclosingGroups(GameState& state) {
  for (const Cell cell : EachChainOnce(state)) {
    const Shape stone(state, cell);
    state.GroupMarkSnapshot[stone.Chain()] = stone.Status();
    if (stone.IsEnclosed() && stone.EnclosingGroup() == NoStatus) {
      state.EnclosingGroup[stone.Chain()] =
          FindEnclosingGroup(state, stone.Other(), StonesOfGroup(state, stone.Status()));
    }
  }
}

}  // namespace marlowin::analysis
