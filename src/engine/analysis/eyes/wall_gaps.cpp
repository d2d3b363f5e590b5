#include "engine/analysis/eyes/wall_gaps.h"

#include "engine/analysis/eyes/eye_site.h"

//   . O O .
//   O e e O
//   @ X * O
//   O e e O
//   . O O .

namespace marlowin::eyes {
namespace {

bool IsRoomOfSix(const Shape& at) {
  const auto isHalfOfRoom = [](const Shape& half) {
    const auto isInside = [](const Point& point) { return point.IsEmpty() || point.IsOther(); };
    return isInside(half(1, 1)) && isInside(half(2, 1)) && half(0, 1).IsOwn() &&
           (half(1, 2).IsOffBoard() || (half(1, 2).IsOwn(libs > 2) && half(2, 2).IsOwn()));
  };
  return isHalfOfRoom(at) && isHalfOfRoom(at.FlipY()) &&
         (at(3, 0).IsOffBoard() || at.AreOwn({{3, -1}, {3, 0}, {3, 1}}));
}

// The opponent holds two opposite corners of the room.
bool IsHeldCrosswise(const Shape& at) {
  const auto fits = [](const Shape& copy) {
    return copy.AreEmpty({{1, -1}, {2, 1}}) && copy.AreOther({{1, 1}, {2, -1}});
  };
  return fits(at) || fits(at.FlipY());
}

// The opponent stands against the near wall, has cut it off at both ends, and has a second stone
// inside. In a corner the second stone is not needed; or, for a room to the left, the cuts.
bool IsNearWallCutOff(const Shape& at) {
  if (!at(1, 0).IsOther() || !BothHold(Beside(at, 2), Empty)) return false;

  const bool isCut = at.AreOther({{0, -2}, {0, 2}});
  const bool isInCorner = at.X() == FarThirdLine && EdgeDistance(at.Y()) == 2;
  const bool hasSecondStone = AnyHolds(Beside(at, 1), at.Other());
  return at.IsCopy(H) ? hasSecondStone && (isInCorner || isCut)
                      : isCut && (isInCorner || hasSecondStone);
}

// The same at the far wall, where a corner makes no difference.
bool IsFarWallCutOff(const Shape& at) {
  return at.AreOther({{2, 0}, {3, -2}, {3, 2}}) && BothHold(Beside(at, 1), Empty) &&
         AnyHolds(Beside(at, 2), at.Other());
}

}  // namespace

void MarkWallGapPoints(GameState& state, Cell stone) {
  for (const Shape at : Shape(state, stone).Copies(I, H, D, R3)) {
    const Point vacant = at.At(FindEmptyOpposite({at(1, 0), at(2, 0)}, at.Other()));
    if (vacant != NoPoint && vacant.KeyPoint() == key::None && vacant.Mark() != IllegalPoint &&
        IsRoomOfSix(at) && !IsHeldCrosswise(at) && !IsNearWallCutOff(at) && !IsFarWallCutOff(at)) {
      state.KeyPoint[vacant] = key::Sealing(at.Own());
    }
  }
}

}  // namespace marlowin::eyes
