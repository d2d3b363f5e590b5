/*
 * Turns a region of territory into an eye value for a group. The region is flooded, given a
 * temporary status, looked up among the listed shapes and, if unknown there, handed to the judge
 * for its size. That status outlasts the judgement, so the points count as territory again only
 * after the restoring pass.
 */
#include "engine/analysis/eyes/eye_space.h"

#include "engine/analysis/eyes/space_judges.h"
#include "engine/knowledge/eye_shapes.h"
#include "engine/reading/neighbours.h"

namespace marlowin::eyes {
namespace {

int JudgeBySize(const EyeSite& start, int size) {
  switch (size) {
    case 1:
      return JudgeOnePointEye(start);
    case 2:
      return JudgeTwoPointEye(start);
    case 3:
      return JudgeThreePointEye(start);
    case 4:
      return JudgeFourPointEye(start);
    case 5:
      return JudgeFivePointEye(start);
    case 6:
      return JudgeSixPointEye(start);
    default:
      return ManyEyes;
  }
}

void RefillEyeRegion(GameState& state, Cell start, Colour owner) {
  const auto isJudged = [&](Cell cell) { return state.PointStatus[cell] == EyeRegionTemp; };
  // The first stone to reach a region settles its colour, since later ones no longer find the
  // temporary status here.
  if (!isJudged(start)) return;
  for (const Cell point : Flood(start, isJudged)) state.PointStatus[point] = TerritoryOf(owner);
}

}  // namespace

void EvaluateEyeSpace(GameState& state, const KnowledgeData& knowledge, Cell stone, Cell start) {
  const Colour owner = state.Board[stone];
  const int groupMark = state.PointStatus[stone];

  const CellList space =
      Flood(start, [&](Cell cell) { return IsTerritory(state.PointStatus[cell]); });
  // This must come before the judging: the four-point judge, for one, recognises the space by this
  // status.
  for (const Cell point : space) {
    state.PointStatus[point] = EyeRegionTemp;
    state.EyeRegionMark[point] = owner;
    state.EyeRegionCode[point] = EyeRegionDescriptor(owner, space.size());
  }
  if (EyeDigit(groupMark) > ManyEyes) return;

  int value = UnknownShape;
  if (space.size() >= SmallestListedSpace && space.size() <= LargestListedSpace) {
    value = LookUpEyeSpaceShape(state, knowledge, owner, groupMark, space);
  }
  // A listed value takes precedence; an unlisted square of four, for example, gets `OneEye` from
  // its judge.
  if (value == UnknownShape) value = JudgeBySize(EyeSite(state, start, owner), space.size());
  if (value > NoEye) analysis::AddEyeValue(state, groupMark, value);
}

void RestoreEvaluatedRegions(GameState& state) {
  for (const Cell stone : StonesNewestFirst(state)) {
    for (const Cell point : PointsInReach(state, stone)) {
      RefillEyeRegion(state, point, state.Board[stone]);
    }
  }
}

}  // namespace marlowin::eyes
