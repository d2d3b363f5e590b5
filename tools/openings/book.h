#pragma once

#include <map>

#include "play_outs.h"

namespace marlowin::openings {

// A position that the computer meets once its random corner moves have run out.
struct Entry {
  Moves moves;                     // One way to it.
  double likelihood = 0;           // Roughly, the share of games that get here.
  std::vector<RatedMove> answers;  // Best first; empty until the position has been studied.
};

// By `KeyOf` the position.
using Book = std::map<std::string, Entry>;

// Studies the `size` likeliest positions. `knowledge` must hold no opening lines.
Book GrowBook(int size, const KnowledgeData& knowledge);

}  // namespace marlowin::openings
