#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <set>
#include <string_view>

#include "support/analysed.h"
#include "support/diagram.h"
#include "support/random_games.h"

// Checks that suit every generator of shape rules.

namespace marlowin::test {

using Generator = void (*)(GameState&);

// A position, and the named points that one rule offers in it for each side to move. Each letter
// is one post.
struct RuleCase {
  std::string_view name;
  int reason;
  std::string_view diagram;
  std::string_view blackToMove;
  std::string_view whiteToMove;
  std::optional<int> score = {};  // Of every post.
};

using Points = std::multiset<Cell>;

inline Points PointsPostedBy(const GameState& state, int reason) {
  Points points;
  for (const Candidate& post : PostedBy(state, Reason{reason})) points.insert(post.point);
  return points;
}

inline void ExpectPosts(Generator generator, const RuleCase& rule, Colour mover,
                        Orientation orientation) {
  Diagram diagram(rule.diagram, mover, orientation);
  SCOPED_TRACE(testing::Message() << rule.name << (mover == Black ? ", Black" : ", White")
                                  << " to move" << Draw(diagram.state));
  PrepareNode(diagram.state);
  generator(diagram.state);

  Points expected;
  for (const char name : mover == Black ? rule.blackToMove : rule.whiteToMove) {
    expected.insert(diagram[name]);
  }
  EXPECT_EQ(PointsPostedBy(diagram.state, rule.reason), expected);
  if (!rule.score) return;
  for (const Candidate& post : PostedBy(diagram.state, Reason{rule.reason})) {
    EXPECT_EQ(post.score, *rule.score);
  }
}

inline void ExpectInAllOrientations(Generator generator, std::initializer_list<RuleCase> cases) {
  for (const RuleCase& rule : cases) {
    for (const Orientation orientation : AllOrientations) {
      for (const Colour mover : {Black, White}) ExpectPosts(generator, rule, mover, orientation);
    }
  }
}

// In random games the generator changes nothing but the candidate list, and offers only points.
inline void ExpectOnlyPosts(Generator generator) {
  int posts = 0;
  ForEachRandomPosition(40, 7, [&](GameState& state) {
    PrepareNode(state);
    const GameState before = state;
    generator(state);

    EXPECT_TRUE(IsSamePosition(before, state));
    EXPECT_TRUE(static_cast<const Judgement&>(before) == state) << Draw(state);
    EXPECT_TRUE(static_cast<const ChainTactics&>(before) == state) << Draw(state);
    EXPECT_TRUE(static_cast<const ChainStakes&>(before) == state) << Draw(state);
    for (const TracedCandidate& post : state.ReasonLog) {
      EXPECT_TRUE(IsOnBoard(post.point)) << static_cast<int>(post.reason) << Draw(state);
    }
    posts += state.ReasonLog.size();
  });
  EXPECT_GT(posts, 0);
}

}  // namespace marlowin::test
