/*
 * Picks moves for one side, by the engine's search or at random, and gathers the time, broken flag
 * and reasons of the searched ones. Choose works from the player's own position but does not play
 * its move there: the caller has to pass the moves of both sides to Record, in order.
 */
#include "player.h"

#include <chrono>
#include <cmath>

#include "arguments.h"
#include "engine/search/move_choice.h"
#include "rules/moves.h"
#include "rules/random_move.h"

namespace marlowin::bench {
namespace {

constexpr double TicksPerMs = 100;
constexpr std::string_view BareSuffix = "-bare";

}  // namespace

void Tally::Add(double milliseconds, bool broken, const GameState& state) {
  // Rounding to ticks lets times serve as map keys: 1.234 ms becomes 123.
  ++choicesByTime_[std::llround(milliseconds * TicksPerMs)];
  ++choices_;
  totalMs_ += milliseconds;
  if (broken) ++broken_;
  for (const TracedCandidate& post : state.ReasonLog) reasons_.insert(post.reason);
}

double Tally::PercentileMs(int percent) const {
  std::int64_t seen = 0;
  for (const auto& [ticks, count] : choicesByTime_) {
    seen += count;
    // Adds up the counts from the fastest time on. Of 200 choices, 99 percent is reached at the
    // 198th, since 198 * 100 = 200 * 99; an empty tally gives 0.
    if (seen * 100 >= choices_ * percent) return static_cast<double>(ticks) / TicksPerMs;
  }
  return 0;
}

bool IsLevel(const std::string& name) {
  return name == std::to_string(BeginnerDepth) || name == std::to_string(MiddleDepth) ||
         name == std::to_string(StrongDepth);
}

Player::Player(const std::string& name, const std::filesystem::path& dataDirectory) {
  // Leaves depthLimit_ at 0, which Choose tests, and loads no files.
  if (name == "random") return;
  const bool isBare = name.ends_with(BareSuffix);
  const std::string level = isBare ? name.substr(0, name.size() - BareSuffix.size()) : name;
  if (!IsLevel(level)) {
    throw UsageError("unknown player '" + name +
                     "': use 1, 4, 7, 1-bare, 4-bare, 7-bare or random");
  }
  depthLimit_ = std::stoi(level);
  LoadKnowledgeFiles(knowledge_, dataDirectory,
                     isBare ? KnowledgeScope::EyeShapesOnly : KnowledgeScope::AllFiles);
}

void Player::Record(Cell move) { PlayMove(state_, ColourToMove(state_), move); }

Cell Player::Choose(Random& random, Tally& tally) {
  // Random moves are not tallied, so the times speak for the search alone.
  if (depthLimit_ == 0) return ChooseRandomMove(state_, random);

  const auto start = std::chrono::steady_clock::now();
  const MoveChoice choice =
      ChooseMove(state_, knowledge_, random, {ColourToMove(state_), depthLimit_});
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  tally.Add(taken.count(), choice.broken, state_);
  return choice.ChosenMove;
}

}  // namespace marlowin::bench
