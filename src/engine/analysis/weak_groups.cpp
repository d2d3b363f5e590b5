#include "engine/analysis/weak_groups.h"

#include "engine/analysis/group_marks.h"
#include "engine/analysis/weak_links.h"
#include "engine/reading/shape.h"

namespace marlowin::analysis {
namespace {

void ShiftEnclosure(GameState& state, const Point& stone, int levels) {
  RelabelGroup(state, stone.Status(), stone.Status() + levels * EnclosureStep);
}

// The stones worth linking up with: those with two eyes, or with a mark below `limit`.
CellSet FindSettledStones(const GameState& state, int limit) {
  CellSet settled;
  for (const Cell cell : StonesNewestFirst(state)) {
    const Shape stone(state, cell);
    if (stone.CaptureBackLink() == 0 &&
        (stone.Status() < limit || EyeDigit(stone.Status()) >= TwoEyes)) {
      settled.Insert(cell);
    }
  }
  return settled;
}

Cell FindSecondLineExtension(const Shape& stone) {
  return stone.FirstFound({I, H, D, R3}, [](const Shape& at) -> Cell {
    const auto isColumnEmpty = [&](int dx) { return at.AreEmpty({{dx, -1}, {dx, 0}, {dx, 1}}); };
    const bool fits = at(2, 0).IsFree() && EdgeDistance(at.Y()) == 2 &&
                      AllOf(std::array{1, 2, 3, 4}, isColumnEmpty);
    return fits ? Cell{at(2, 0)} : NoPoint;
  });
}

// Answers whether the stone has a way out, and marks it.
bool MarkWayOut(GameState& state, const CellSet& settled, const Shape& stone) {
  const Cell link = FindWeakStoneLink(state, settled, stone);
  if (link == AlreadyLinked) return true;

  if (link != NoPoint) {
    int& keyPoint = state.KeyPoint[link];
    const bool isShared =
        keyPoint == key::Connection(stone.Other()) || keyPoint == key::SharedConnection;
    keyPoint = isShared ? key::SharedConnection : key::Connection(stone.Own());
    return true;
  }
  const Cell extension = FindSecondLineExtension(stone);
  if (extension != NoPoint) state.KeyPoint[extension] = key::SharedOpening;
  return extension != NoPoint;
}

void RecordEyeDigits(GameState& state) {
  for (const Cell stone : EachChainOnce(state)) {
    state.GroupEyeDigit[state.ChainMap[stone]] = EyeDigit(state.PointStatus[stone]);
  }
}

// Short of two eyes, and shut in on exactly as many sides as `level` stands for.
bool IsWeakAtLevel(const Point& stone, int level) {
  return stone.Status() > level && stone.Status() < level + EnclosureStep &&
         stone.GroupEyeDigit() < TwoEyes;
}

// A stone between two living friends, one jump from each, can always join one of them.
void RelieveBridgedGroups(GameState& state) {
  const auto jumpsToLife = [](const Shape& at) {
    return at(1, 0).IsEmpty() && at(2, 0).IsOwn() && at(2, 0).GroupEyeDigit() >= TwoEyes;
  };
  const auto isBridge = [&](const Shape& at) { return jumpsToLife(at) && jumpsToLife(at.FlipX()); };
  for (const Cell cell : StonesNewestFirst(state)) {
    const Shape stone(state, cell);
    if (IsWeakAtLevel(stone, HemmedIn) && stone.AnyMatch({I, D}, isBridge)) {
      ShiftEnclosure(state, stone, -1);
    }
  }
}

// A stone that pokes out between two opposing ones, with nothing ahead of it, is less free than it
// looks.
//   . . X
//   . @ . .
//   X . . .
//     . . .
void PressPinchedGroups(GameState& state) {
  const auto isPinched = [](const Shape& at) {
    return at.AreOther({{1, -1}, {-1, 1}}) &&
           at.AreEmpty({{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}, {2, 2}});
  };
  for (const Cell cell : StonesNewestFirst(state)) {
    const Shape stone(state, cell);
    if (IsWeakAtLevel(stone, HalfEnclosed) && stone.AnyMatch({I, V, H, R2}, isPinched)) {
      ShiftEnclosure(state, stone, +1);
    }
  }
}

}  // namespace

void ConnectWeakGroups(GameState& state, WeakGroupPass pass) {
  const CellSet settled =
      FindSettledStones(state, pass == WeakGroupPass::First ? Enclosed : HemmedIn);
  for (const Cell cell : StonesNewestFirst(state)) {
    const Shape stone(state, cell);
    if (stone.IsEnclosed() && EyeDigit(stone.Status()) < TwoEyes &&
        (stone.Liberties() > 1 || stone.EscapeLiberties() != 0) &&
        MarkWayOut(state, settled, stone)) {
      ShiftEnclosure(state, stone, -1);
    }
  }
  if (pass == WeakGroupPass::First) return;

  RecordEyeDigits(state);
  RelieveBridgedGroups(state);
  PressPinchedGroups(state);
}

}  // namespace marlowin::analysis
