/*
 * Credits eye value to groups in separate passes over the board, working from the points round
 * their own stones. One pass only flags chains in `ScratchMap`; the others consult shape
 * knowledge, judge territory or read out a vital point. The last pass depends on the eye digit
 * already in a group's mark, so value credited before it decides which groups it considers.
 */
#include "engine/analysis/eye_credits.h"

#include "engine/analysis/eyes/eye_space.h"
#include "engine/analysis/group_marks.h"
#include "engine/analysis/point_tests.h"
#include "engine/knowledge/eye_shapes.h"
#include "engine/reading/capture.h"
#include "engine/reading/neighbours.h"
#include "engine/reading/shape.h"

namespace marlowin::analysis {
namespace {

// The ko, escape and capture tests look at this stone, but the neighbour test covers the whole
// group with its mark. One point of own territory, or one opposing chain in atari without escape
// liberties, therefore supports all the group's chains.
bool IsEnclosedChainUnsupported(const GameState& state, const Point& stone) {
  if (stone.IsKoStone() || stone.EscapeLiberties() != 0 || stone.CaptureBackLink() != 0) {
    return false;
  }
  return !AnyNeighbourOf(StonesOfGroup(state, stone.Status()), [&](Cell cell) {
    const Point point = stone.At(cell);
    return point.Status() == TerritoryOf(stone.Own()) ||
           (point.IsOther(libs == 1) && point.EscapeLiberties() == 0);
  });
}

}  // namespace

void MarkUnsupportedEnclosedChains(GameState& state) {
  for (const Cell cell : EachChainOnce(state)) {
    const Shape stone(state, cell);
    if (!stone.IsEnclosed() || !IsEnclosedChainUnsupported(state, stone)) continue;
    for (const Cell member : StonesOfChain(state, stone.Chain())) state.ScratchMap[member] = 1;
  }
}

void CreditKnownEyeShapes(GameState& state, const KnowledgeData& knowledge) {
  for (const Cell stone : EachChainOnce(state)) {
    if (state.Liberties[stone] < 2 || IsInKnownShape(Shape(state, stone))) continue;
    const int value = LookUpGroupEyeShape(state, knowledge, stone);
    if (value > NoEye) AddEyeValue(state, state.PointStatus[stone], value);
  }
}

void CreditEyeSpaces(GameState& state, const KnowledgeData& knowledge) {
  for (const Cell stone : StonesNewestFirst(state)) {
    const int territory = TerritoryOf(state.Board[stone]);
    for (const Cell point : PointsInReach(state, stone)) {
      if (state.PointStatus[point] == territory && state.EyeRegionMark[point] == 0) {
        eyes::EvaluateEyeSpace(state, knowledge, stone, point);
      }
    }
  }
}

void CreditSafeVitalPoints(GameState& state) {
  CellSet tried;
  const auto findVitalPoint = [&](const Shape& at) -> Cell {
    const Point point = at(1, 0);
    const bool isVital = at.X() < FarSecondLine && point.KeyPoint() == key::ShapeVitalPoint &&
                         point.IsEmpty() && point.Status() < EyeRegionTemp;
    // Inserting during the search leaves each point to the first stone that finds it, so a failed
    // capture reading is not repeated.
    return isVital && tried.Insert(point) ? Cell{point} : NoPoint;
  };
  for (const Cell cell : StonesNewestFirst(state)) {
    const Shape stone(state, cell);
    const int mark = stone.Status();
    if (!IsEnclosed(mark) || EyeDigit(mark) != EyeAndAHalf || IsInKnownShape(stone)) continue;

    const Cell vitalPoint = stone.FirstFound({I, H, D, R3}, findVitalPoint);
    if (vitalPoint != NoPoint && IsCapturedAfterPlay(state, stone.Other(), vitalPoint)) {
      // The digit is exactly `EyeAndAHalf` here, so adding the difference brings it to `ManyEyes`.
      AddEyeValue(state, mark, ManyEyes - EyeAndAHalf);
    }
  }
}

}  // namespace marlowin::analysis
