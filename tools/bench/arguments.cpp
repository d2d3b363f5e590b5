/*
 * Splits the words after the command into option-value pairs and moves in one pass, then checks
 * that no expected option is missing. A mismatch throws UsageError, so a finished object has a
 * text for each name in optionNames.
 */
#include "arguments.h"

#include <algorithm>
#include <charconv>

namespace marlowin::bench {

Arguments::Arguments(std::span<const std::string> words,
                     const std::vector<std::string>& optionNames) {
  for (auto word = words.begin(); word != words.end(); ++word) {
    if (!word->starts_with("--")) {
      moves_.push_back(*word);
      continue;
    }
    // This refers to the word itself, so it still names the option after the iterator moves on to
    // the value.
    const std::string& name = *word;
    if (std::count(optionNames.begin(), optionNames.end(), name) == 0) {
      throw UsageError("unknown option " + name);
    }
    if (++word == words.end()) throw UsageError(name + " needs a value");
    if (!options_.emplace(name, *word).second) throw UsageError(name + " is given twice");
  }
  for (const std::string& name : optionNames) {
    if (!options_.contains(name)) throw UsageError(name + " is missing");
  }
}

std::uint64_t Arguments::Number(const std::string& option) const {
  const std::string& text = Text(option);
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: '12x' stops early, and '-1' or an empty text already fails in
  // from_chars.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw UsageError(option + " takes a whole number, not '" + text + "'");
  }
  return number;
}

}  // namespace marlowin::bench
