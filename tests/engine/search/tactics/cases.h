#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/search/tactics/reasons.h"
#include "support/analysed.h"
#include "support/diagram.h"

namespace marlowin::test {

namespace reason = tactics::reason;

inline void RunTactics(GameState& state) {
  AnalyseNode(state);
  PostChainTactics(state);
}

using Scores = std::multimap<Cell, int>;

// What one rule has posted, in whatever order.
inline Scores ScoresBy(const GameState& state, Reason rule) {
  Scores scores;
  for (const auto [point, score] : PostedBy(state, rule)) scores.emplace(point, score);
  return scores;
}

// A position with Black to move, and all that one rule should post in it.
struct TacticsCase {
  const char* name;
  const char* diagram;
  std::multimap<char, int> scores;
  const char* chain = nullptr;  // The chain fought over, whose bonus comes on top of the scores.
  std::optional<int> verdict = {};
};

// Every case must hold however the board is turned.
inline void CheckPosts(Reason rule, std::initializer_list<TacticsCase> cases) {
  for (const auto& [name, text, scores, chain, verdict] : cases) {
    for (const Orientation orientation : AllOrientations) {
      Diagram diagram(text, Black, orientation);
      GameState& state = diagram.state;
      SCOPED_TRACE(name + Draw(state));
      RunTactics(state);

      const Cell stone = chain ? diagram[chain] : NoPoint;
      const int bonus = state.ChainBonus[state.ChainMap[stone]];
      Scores expected;
      for (const auto& [point, score] : scores) expected.emplace(diagram[point], score + bonus);
      EXPECT_EQ(ScoresBy(state, rule), expected);
      if (verdict) {
        EXPECT_EQ(state.PointStatus[stone], *verdict);
      }
    }
  }
}

}  // namespace marlowin::test
