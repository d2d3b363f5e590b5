#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/knowledge/knowledge_data.h"
#include "game/engine.h"
#include "rules/random.h"

namespace marlowin {

// The real engine, with its knowledge files and its source of chance.
class BuiltInEngine final : public Engine {
 public:
  BuiltInEngine(std::filesystem::path dataDirectory, std::uint64_t seed);

  void PrepareForGame(bool againstComputer) override;
  Cell ChooseFirstStone(const GameState& state) override;
  MoveChoice Choose(GameState& state, const MoveRequest& request) override;
  Score Judge(GameState& state) override;

 private:
  std::filesystem::path dataDirectory_;
  KnowledgeData knowledge_;
  Random random_;
};

}  // namespace marlowin
