/*
 * Fills the candidate list through AddCandidate and checks what CloseCandidates hands back: which
 * points, in which order and how many. The number of picks shrinks with the search depth, from
 * five at depth 0 to three at depth 3 and two at depth 4. Closing also empties the list.
 */
#include "engine/shapes/candidates.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/point_names.h"
#include "support/diagram.h"

namespace marlowin::test {
namespace {

std::string Close(GameState& state) {
  std::string names;
  for (const Cell pick : CloseCandidates(state)) names += PointName(pick) + " ";
  return names;
}

TEST(Candidates, ArePickedBestFirst) {
  const struct {
    const char* name;
    int depth;
    std::vector<std::pair<const char*, int>> posts;
    const char* picks;
  } cases[] = {
      {"scores add up", 0, {{"A1", 3}, {"B1", 5}, {"A1", 3}}, "A1 B1 "},
      {"the earlier wins a tie", 0, {{"A1", 1}, {"B1", 2}, {"C1", 2}}, "B1 C1 A1 "},
      {"scores below 1 keep their order", 0, {{"A1", -3}, {"B1", 0}, {"C1", 1}}, "C1 A1 B1 "},
      {"three at depth 3", 3, {{"A1", 1}, {"B1", 2}, {"C1", 3}, {"D1", 4}}, "D1 C1 B1 "},
      {"two at depth 4", 4, {{"A1", 1}, {"B1", 2}, {"C1", 3}}, "C1 B1 "},
  };
  for (const auto& [name, depth, posts, picks] : cases) {
    GameState state;
    state.SearchDepth = depth;
    for (const auto& [point, score] : posts) AddCandidate(state, At(point), score, Reason{1});
    EXPECT_EQ(Close(state), picks) << name;
    EXPECT_TRUE(state.Candidates.empty());
  }
}

// The first ten board points run from A9 down to A1 and end with B9, and they fill the list. J1 is
// then turned away in spite of its 99, but B9 is already listed and rises to 2, ahead of the ties.
TEST(Candidates, AFullListStillAddsToItsPoints) {
  GameState state;
  for (int i = 0; i < 10; ++i) AddCandidate(state, BoardPoints[i], 1, Reason{1});
  AddCandidate(state, At("J1"), 99, Reason{1});
  AddCandidate(state, At("B9"), 1, Reason{1});
  EXPECT_EQ(Close(state), "B9 A9 A8 A7 A6 ");
}

TEST(Candidates, ForbiddenPointsAreRefused) {
  GameState state;
  // Black's C8 takes B8, so White, now to move, may not retake there. A9 would be suicide between
  // B9 and A8, and B9 is occupied.
  PlayMoves(state, "B9 C9 A8 B8 B7 C7 J1 D8 C8");
  for (const Cell point : {NoPoint, -21, 500, LastPoint + 1, At("B9"), At("B8"), At("A9")}) {
    // A score of 0 is no reason for refusal, as the cases above show, so an empty result means
    // that the points themselves were turned down.
    AddCandidate(state, point, 0, Reason{1});
  }
  EXPECT_EQ(Close(state), "");
}

}  // namespace
}  // namespace marlowin::test
