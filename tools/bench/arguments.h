#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace marlowin::bench {

// A mistake on the command line. Its text is the one line that the user sees.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words after the command: `--name value` options, all of them required, and moves.
class Arguments {
 public:
  Arguments(std::span<const std::string> words, const std::vector<std::string>& optionNames);

  const std::string& Text(const std::string& option) const { return options_.at(option); }
  std::uint64_t Number(const std::string& option) const;
  const std::vector<std::string>& Moves() const { return moves_; }

 private:
  std::map<std::string, std::string> options_;
  std::vector<std::string> moves_;
};

}  // namespace marlowin::bench
