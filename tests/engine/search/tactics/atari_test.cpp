/*
 * Poses small diagrams, with Black to move, to the tactics for chains that are down to one
 * liberty, and compares what a single rule posts. The score lists leave out the bonus of the named
 * chain, which CheckPosts adds. An empty list demands that the rule posts nothing, and a verdict,
 * where given, is the status that the chain's stone must end with.
 */
#include "cases.h"

namespace marlowin::test {
namespace {

// The score grows with what is at stake: 1 for a lone stone, 2 for a chain of two. It is 3 in the
// mutual atari, where White's D6 has only C6 left while Black's E6 has only F6.
TEST(ChainInAtari, Capture) {
  CheckPosts(
      reason::Capture,
      {
          {"a stone that could run is taken",
           ". / . / . . . X / . . X @ * / . . . X",
           {{'*', 1}},
           "D6"},
          {"a longer chain is worth more",
           ". / . / . . . X X / . . X O @ * / . . . X X",
           {{'*', 2}},
           "D6"},
          {"a stone caught on the edge can wait", ". . X @ . / . . . X", {}, "D9", GivenUp},
          {"so can one in a ladder", ". / . / . . . X X / . . X @ . / . . . X", {}, "D6", GivenUp},
          {"but not if the ladder is broken",
           R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X X . . . .
        . . X @ * . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . O .)",
           {{'*', 1}},
           "D6"},
          {"a mutual atari is urgent",
           R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X O . . . .
        . . * O X . . . .
        . . . X @ . . . .
        . . . . . . . . .)",
           {{'*', 3}},
           "D6"},
      });
}

// These mirror the captures with the colours exchanged. In the last case Black's D9 and E9 have
// only C9 left, but White's F9 has only G9, so the chain is saved by taking that stone.
TEST(ChainInAtari, Rescue) {
  CheckPosts(
      reason::Rescue,
      {
          {"it runs into the open", ". / . / . . . O / . . @ X * / . . . O", {{'*', 1}}, "D6"},
          {"it does not run along the edge", ". . @ X . / . . . O", {}, "D9", GivenUp},
          {"nor into a ladder", ". / . / . . . O O / . . @ X . / . . . O", {}, "D6", GivenUp},
          {"unless the ladder is broken",
           R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . O O . . . .
        . . @ X * . . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . X .)",
           {{'*', 1}},
           "D6"},
          {"a third-line stone is not driven to the edge",
           ". / . . . . . / . . . O X @ / . . . . O",
           {},
           "E7",
           GivenUp},
          {"it cannot run, so it captures",
           R"(
        . O . X X @ * . .
        . . O O O X . . .)",
           {{'*', 2}},
           "D9",
           AtariHandled},
      });
}

// If White takes D6 by playing E6, the three white stones on D7, E7 and E6 have only D6 as a
// liberty, since Black holds E5 and F6, and Black takes them back there. With F6 empty, as in the
// second diagram, the capturing chain has another liberty and the bait fails.
TEST(ChainInAtari, SnapBackBait) {
  CheckPosts(reason::SnapBack, {
                                   {"the stone is left to be taken",
                                    R"(
        . . . . . . . . .
        . . . X X . . . .
        . . X O O X . . .
        . . O X . X . . .
        . . . @ * . . . .)",
                                    {{'*', 7}}},
                                   {"not when the capturing stone would have room",
                                    R"(
        . . . . . . . . .
        . . . X X . . . .
        . . X O O X . . .
        . . O X . . . . .
        . . . @ . . . . .)",
                                    {}},
                               });
}

}  // namespace
}  // namespace marlowin::test
