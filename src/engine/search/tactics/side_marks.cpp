/*
 * Erases side and influence marks from KeyPoint in place, working outwards from each sound stone
 * to troubled opposing stones with few liberties. A stone that leans on a troubled friend is
 * skipped, so its marks stay unless another stone clears them.
 */
#include "engine/search/tactics/side_marks.h"

#include "engine/search/tactics/chain_view.h"

namespace marlowin::tactics {
namespace {

// On the rising diagonal it takes a friend in trouble at both ends.
bool LeansOnTroubledFriend(const Shape& at) {
  const auto isTroubled = [](const Point& stone) { return stone.IsOwn() && stone.IsTroubled(); };
  return isTroubled(at(-1, -1)) || isTroubled(at(1, 1)) ||
         (isTroubled(at(-1, 1)) && isTroubled(at(1, -1)));
}

void ClearMarksAround(const Anchor& stone) {
  const auto clear = [&](Cell point, int mark) {
    int& keyPoint = stone.State().KeyPoint[point];
    // A point that holds a different mark keeps it.
    if (keyPoint == mark) keyPoint = key::None;
  };
  const int sideMark = key::SideMark(stone.Own());

  // The cutting point of a diagonal.
  //   @ X
  //   * O
  for (const Shape at : AllViews(stone)) {
    if (at(1, 0).IsOther(libs < 4) && at(1, 0).IsTroubled() && at(1, 1).IsOwn() &&
        at(1, 1).Status() == stone.Status()) {
      clear(at(0, 1), sideMark);
    }
  }

  //   @ *
  //   * X
  for (const Shape at : Quadrants(stone)) {
    // The limit is tighter than above: three liberties pass there but fail here, where no friend
    // has to stand beyond.
    if (!at(1, 1).IsOther(libs < 3) || !at(1, 1).IsTroubled()) continue;
    for (const Cell between : {at(1, 0), at(0, 1)}) {
      clear(between, sideMark);
      clear(between, key::InfluenceEdge);
    }
  }
}

}  // namespace

void ClearNeedlessSideMarks(GameState& state) {
  for (const Anchor stone : StoneAnchors(state)) {
    if (stone.IsSound() && !LeansOnTroubledFriend(stone)) ClearMarksAround(stone);
  }
}

}  // namespace marlowin::tactics
