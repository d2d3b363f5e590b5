#include "game/built_in_engine.h"

#include <utility>

#include "engine/analysis/analysis.h"

namespace marlowin {

BuiltInEngine::BuiltInEngine(std::filesystem::path dataDirectory, std::uint64_t seed)
    : dataDirectory_(std::move(dataDirectory)), random_(seed) {}

// Read anew for every game, so that an edited file takes effect without a restart.
void BuiltInEngine::PrepareForGame(bool againstComputer) {
  LoadKnowledgeFiles(knowledge_, dataDirectory_,
                     againstComputer ? KnowledgeScope::AllFiles : KnowledgeScope::EyeShapesOnly);
}

Cell BuiltInEngine::ChooseFirstStone(const GameState& state) {
  return ChooseOpeningCornerMove(state, random_);
}

MoveChoice BuiltInEngine::Choose(GameState& state, const MoveRequest& request) {
  return ChooseMove(state, knowledge_, random_, request);
}

Score BuiltInEngine::Judge(GameState& state) { return JudgePosition(state, knowledge_); }

}  // namespace marlowin
