#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string_view>

#include "support/analysed.h"
#include "support/diagram.h"
#include "support/random_games.h"

// Checks that suit every generator of shape rules.

namespace marlowin::test {

using Generator = void (*)(GameState&);

// A position, and the named points that one rule offers in it for each side to move.
struct RuleCase {
  std::string_view name;
  int reason;
  std::string_view diagram;
  std::string_view blackToMove;
  std::string_view whiteToMove;
};

inline std::set<Cell> PointsPostedBy(const GameState& state, int reason) {
  std::set<Cell> points;
  for (const Candidate& post : PostedBy(state, Reason{reason})) points.insert(post.point);
  return points;
}

inline void ExpectInAllOrientations(Generator generator, std::initializer_list<RuleCase> cases) {
  for (const RuleCase& rule : cases) {
    for (const Orientation orientation : AllOrientations) {
      for (const Colour mover : {Black, White}) {
        Diagram diagram(rule.diagram, mover, orientation);
        PrepareNode(diagram.state);
        generator(diagram.state);

        std::set<Cell> expected;
        for (const char name : mover == Black ? rule.blackToMove : rule.whiteToMove) {
          expected.insert(diagram[name]);
        }
        EXPECT_EQ(PointsPostedBy(diagram.state, rule.reason), expected)
            << rule.name << (mover == Black ? ", Black" : ", White") << " to move"
            << Draw(diagram.state);
      }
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
