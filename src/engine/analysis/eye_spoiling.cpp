#include "engine/analysis/eye_spoiling.h"

#include "engine/analysis/group_marks.h"
#include "engine/reading/nearby.h"
#include "engine/reading/shape.h"

namespace marlowin::analysis {
namespace {

// The eye point (1, 0) belongs to a space that goes on away from the origin.
bool HasRoomBehind(const Shape& at) {
  const auto turnsCorner = [&](int dy) {
    return at(1, dy).IsOwnTerritory() && !at(0, dy).IsEmpty();
  };
  return at(2, 0).IsOwnTerritory() || turnsCorner(-1) || turnsCorner(1);
}

// `weakSpot` was taken for a wall between eye points, but it is empty. Every eye beside it that
// has no room of its own is worth less.
void ApplyEyeSpoilingDiagonal(GameState& state, const Shape& weakSpot, int mark) {
  const int eyePoints =
      CountOf(weakSpot.Neighbours(), [](const Point& point) { return point.IsOwnTerritory(); });
  if (eyePoints < 2) return;

  int loss = eyePoints;
  for (const Shape& at : weakSpot.Copies(I, H, D, R3)) {
    if (at(1, 0).IsOwnTerritory()) {
      if (HasRoomBehind(at)) --loss;
    } else if (eyePoints == 3 && !at(-1, -1).IsEmpty() && !at(-1, 1).IsEmpty()) {
      ++loss;
    }
  }
  state.KeyPoint[weakSpot] = key::EyeSpoiler;
  AddEyeValue(state, mark, loss > 1 ? 1 - loss : -loss);
}

// An opposing stone has come round on one side, and the point * on the other is only influence.
//   O . |
//   . * |
//   @ . |
//   . X |
bool IsOutflanked(const Shape& at) {
  return at(1, 1).IsOther() && at.AreEmpty({{1, 0}, {0, -1}}) && at(0, -2).IsOwn() &&
         at(1, -1).Status() == SideOf(at.Own());
}

}  // namespace

void ApplyEyeSpoilingPoints(GameState& state) {
  for (const Cell cell : StonesNewestFirst(state)) {
    const Shape stone(state, cell);
    if (stone.Status() <= HalfEnclosed || EyeDigit(stone.Status()) >= ManyEyes) continue;

    for (const Shape& at : stone.Copies(I, D, H, R3)) {
      // To the right and downwards, a friend one jump away serves as well as the edge.
      const bool facesFriend = (at.IsCopy(I) || at.IsCopy(D)) && at(2, 0).IsOwn();
      if (at.X() != FarSecondLine && !facesFriend) continue;
      for (const Shape& side : BothSides(at)) {
        if (IsOutflanked(side)) ApplyEyeSpoilingDiagonal(state, side.From(1, -1), stone.Status());
      }
    }
  }
}

}  // namespace marlowin::analysis
