#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/knowledge/knowledge_data.h"
#include "rules/game_state.h"
#include "rules/random.h"

namespace marlowin::bench {

// What has been seen of the engine's move choices.
class Tally {
 public:
  void Add(double milliseconds, bool broken, const GameState& state);

  double MeanMs() const { return choices_ == 0 ? 0 : totalMs_ / static_cast<double>(choices_); }
  double PercentileMs(int percent) const;
  int Broken() const { return broken_; }
  const std::set<Reason>& Reasons() const { return reasons_; }

 private:
  std::map<std::int64_t, std::int64_t> choicesByTime_;  // In hundredths of a millisecond.
  std::int64_t choices_ = 0;
  double totalMs_ = 0;
  int broken_ = 0;
  std::set<Reason> reasons_;
};

// One side of a game, with a record of its own.
class Player {
 public:
  // "1", "4" or "7"; the same with "-bare", for play without the move patterns; or "random".
  Player(const std::string& name, const std::filesystem::path& dataDirectory);

  void NewGame() { state_ = {}; }
  void Record(Cell move);
  Cell Choose(Random& random, Tally& tally);

 private:
  int depthLimit_ = 0;  // 0 for the random player.
  KnowledgeData knowledge_;
  GameState state_;
};

bool IsLevel(const std::string& name);

}  // namespace marlowin::bench
