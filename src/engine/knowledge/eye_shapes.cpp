#include "engine/knowledge/eye_shapes.h"

#include <algorithm>
#include <array>
#include <optional>

#include "rules/walks.h"

namespace marlowin {
namespace {

using namespace knowledge;

// A record laid on the board, for the side whose shape it is.
struct LaidShape {
  const Record* record;
  Cell origin;
  Colour owner;
};

// An opposing stone that is itself shut in without support is no wall.
bool StonesStand(const GameState& state, const LaidShape& shape) {
  return AllOf(shape.record->stones, [&](Stone stone) {
    const Cell cell = shape.origin + stone.point;
    return state.Board[cell] == ColourOf(stone.side, shape.owner) &&
           (stone.side == Side::Own || state.ScratchMap[cell] == 0);
  });
}

// The opposing stones inside must not belong to a shape that was found before.
bool TestGroupShape(const GameState& state, const LaidShape& shape) {
  const auto isCaught = [&](Offset point) {
    const Cell cell = shape.origin + point;
    return state.Board[cell] == Other(shape.owner) &&
           state.PatternSettled[state.ChainMap[cell]] == 0;
  };
  const auto isEmpty = [&](Offset point) { return IsEmpty(state, shape.origin + point); };
  return StonesStand(state, shape) && AllOf(shape.record->body, isCaught) &&
         AllOf(shape.record->empties, isEmpty);
}

// The inside is the space point for point, all of it empty, and the other empty points lie in no
// eye of the owner.
bool TestEyeSpaceShape(const GameState& state, const LaidShape& shape,
                       std::span<const Cell> space) {
  const auto isInside = [&](Cell cell) {
    return IsEmpty(state, cell) && std::ranges::count(shape.record->body, cell - shape.origin) != 0;
  };
  const auto isOutside = [&](Offset point) {
    const Cell cell = shape.origin + point;
    return IsEmpty(state, cell) && state.EyeRegionMark[cell] != shape.owner;
  };
  return shape.record->body.size() == space.size() && AllOf(space, isInside) &&
         StonesStand(state, shape) && AllOf(shape.record->empties, isOutside);
}

bool AllOwnStonesCarry(const GameState& state, const LaidShape& shape, int groupMark) {
  return AllOf(shape.record->stones, [&](Stone stone) {
    return stone.side != Side::Own || state.PointStatus[shape.origin + stone.point] == groupMark;
  });
}

template <class Viewpoints, class Test>
std::optional<LaidShape> FindShape(const GameState& state, const RecordTable& table, Colour owner,
                                   const Viewpoints& viewpoints, Test test) {
  return table.FirstMatch(state, owner, viewpoints, [&](const Record& record, Cell origin) {
    const LaidShape shape{&record, origin, owner};
    return test(shape) ? std::optional(shape) : std::nullopt;
  });
}

// Such a shape still has its value, but leaves no marks.
bool HasStrayVitalPoint(const LaidShape& shape) {
  const auto isStray = [&](Offset point) {
    const Cell cell = shape.origin + point;
    return point != Blank && (cell < FirstPoint || cell > LastPoint);
  };
  const Record& record = *shape.record;
  return record.VitalPointA != Blank &&
         (isStray(record.VitalPointA) || isStray(record.VitalPointB));
}

// The point for the side to move: where the owner lives, or where its opponent kills.
void MarkVitalPoint(GameState& state, const LaidShape& shape) {
  const Record& record = *shape.record;
  if (record.VitalPointA == Blank) return;
  const bool livesElsewhere = record.VitalPointB != Blank && shape.owner == state.MoverColour();
  const Cell point = shape.origin + (livesElsewhere ? record.VitalPointB : record.VitalPointA);
  if (IsOnBoard(point)) state.KeyPoint[point] = key::ShapeVitalPoint;
}

// Keeps the later stages from judging the shape's chains and points again.
void SettleGroupShape(GameState& state, const LaidShape& shape, ChainId chain) {
  for (const Offset point : shape.record->body) {
    state.PatternSettled[state.ChainMap[shape.origin + point]] = InsideKnownShape;
  }
  for (const Offset point : shape.record->empties) {
    state.EyeRegionMark[shape.origin + point] = KnownShapePoint;
  }
  state.PatternSettled[chain] = OwnsKnownShape;
}

}  // namespace

int LookUpGroupEyeShape(GameState& state, const KnowledgeData& knowledge, Cell stone) {
  const ChainId chain = state.ChainMap[stone];
  const auto findIn = [&](File file) {
    return FindShape(state, knowledge[file], state.Board[stone], StonesOfChain(state, chain),
                     [&](const LaidShape& shape) { return TestGroupShape(state, shape); });
  };
  auto found = findIn(File::Mekata1);
  if (!found) found = findIn(File::Mekata11);
  if (!found) return UnknownShape;

  if (!HasStrayVitalPoint(*found)) {
    MarkVitalPoint(state, *found);
    SettleGroupShape(state, *found, chain);
  }
  return found->record->ShapeValue;
}

int LookUpEyeSpaceShape(GameState& state, const KnowledgeData& knowledge, Colour owner,
                        int groupMark, std::span<const Cell> space) {
  const auto fits = [&](const LaidShape& shape) { return TestEyeSpaceShape(state, shape, space); };
  const auto fitsInGroup = [&](const LaidShape& shape) {
    return fits(shape) && AllOwnStonesCarry(state, shape, groupMark);
  };
  const std::array lowestCell = {std::ranges::min(space)};
  const MoveWalk groupStones(state, state.MoveCount, [groupMark](const GameState& game, Cell cell) {
    return game.PointStatus[cell] == groupMark;
  });

  auto found = FindShape(state, knowledge[File::Mekata2], owner, lowestCell, fitsInGroup);
  if (!found) found = FindShape(state, knowledge[File::Mekata12], owner, groupStones, fits);
  if (!found) return UnknownShape;

  if (!HasStrayVitalPoint(*found)) MarkVitalPoint(state, *found);
  return found->record->ShapeValue;
}

}  // namespace marlowin
