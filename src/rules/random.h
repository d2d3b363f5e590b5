#pragma once

#include <cstdint>
#include <random>

namespace marlowin {

// The one source of chance. A seed gives the same draws on every system.
class Random {
 public:
  explicit Random(std::uint64_t seed) : generator_(seed) {}

  // 0 to bound - 1.
  int Below(int bound) { return static_cast<int>(generator_() % static_cast<unsigned>(bound)); }

 private:
  std::mt19937_64 generator_;
};

}  // namespace marlowin
