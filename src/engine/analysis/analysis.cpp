#include "engine/analysis/analysis.h"

#include "engine/analysis/edge_eyes.h"
#include "engine/analysis/enclosure.h"
#include "engine/analysis/eye_credits.h"
#include "engine/analysis/eye_spoiling.h"
#include "engine/analysis/eyes/corner_eyes.h"
#include "engine/analysis/eyes/dead_chain_eyes.h"
#include "engine/analysis/eyes/eye_space.h"
#include "engine/analysis/groups.h"
#include "engine/analysis/half_eyes.h"
#include "engine/analysis/ownership.h"
#include "engine/analysis/seki.h"
#include "engine/analysis/weak_groups.h"
#include "engine/reading/chain_tables.h"
#include "rules/point_marks.h"

namespace marlowin {
namespace analysis {
namespace {

// The eyes that a group does not have yet, but has room to make.
void CreditExtraEyes(GameState& state) {
  CreditHalfEyes(state);
  CreditEdgeEyePotential(state);
}

// Only the stages that look at empty eye spaces heed these marks.
void ClearEyeSpaceMarks(GameState& state) {
  state.EyeRegionMark.fill(0);
  state.ScratchMap.fill(0);
}

// Each stage builds on the eye digits that those before it have left, so the order matters.
void JudgeLifeAndDeath(GameState& state, const KnowledgeData& knowledge) {
  MarkUnsupportedEnclosedChains(state);
  CreditKnownEyeShapes(state, knowledge);
  CreditEyeSpaces(state, knowledge);
  CreditSafeVitalPoints(state);
  RecordEnclosingGroups(state);
  ReviseTwoLibertyChains(state);
  eyes::RestoreEvaluatedRegions(state);
  CreditExtraEyes(state);
  ClearEyeSpaceMarks(state);

  ApplyEyeSpoilingPoints(state);
  ConnectWeakGroups(state, WeakGroupPass::First);
  DetectSeki(state);
  JudgeEnclosedChainShapes(state);
  eyes::CreditDeadStoneEyes(state);
  RestoreEndangeredEyePoints(state);
  for (const Colour owner : {White, Black}) eyes::CreditCornerBlockEye(state, owner);
  for (const Colour colour : {Black, White}) CorrectCornerStatus(state, colour);
  ConnectWeakGroups(state, WeakGroupPass::Second);
}

}  // namespace
}  // namespace analysis

void AnalysePosition(GameState& state, const KnowledgeData& knowledge) {
  BuildChainTacticsTables(state);
  analysis::BuildOwnershipMap(state);
  analysis::BuildGroups(state);
  analysis::RateEnclosures(state);
  analysis::JudgeLifeAndDeath(state, knowledge);
}

Score JudgePosition(GameState& state, const KnowledgeData& knowledge) {
  // A snap-back is only found on an unmarked point, so the marks of an earlier analysis must go.
  for (const Cell point : BoardPoints) {
    if (state.ChainMap[point] == CaptureBackTrap) state.ChainMap[point] = NoMark;
  }
  AnalysePosition(state, knowledge);
  EstimateTerritory(state);
  return CountScore(state);
}

}  // namespace marlowin
