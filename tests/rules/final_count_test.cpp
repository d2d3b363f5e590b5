/*
 * Checks that CountSimpleTerritory gives an empty region to a colour only if no stone of the other
 * colour touches it.
 */
#include "rules/final_count.h"

#include <gtest/gtest.h>

#include "support/diagram.h"

namespace marlowin::test {
namespace {

TEST(FinalCount, ARegionCountsOnlyIfItTouchesOneColour) {
  // In the last row Black's corner holds four points and White's eye at E9 one; the rest touches
  // both colours.
  const struct {
    const char* name;
    const char* diagram;
    Score score;
  } cases[] = {
      {"the empty board", "", {0, 0}},
      {"one stone owns everything", ". / . X", {80, 0}},
      {"an open board is nobody's", ". / . / . . O / . / . . . . X", {0, 0}},
      {"two corners", ". . X O . O / . . X O O O / X X X", {4, 1}},
  };
  for (const auto& [name, text, score] : cases) {
    EXPECT_EQ(CountSimpleTerritory(Diagram(text).state), score) << name;
  }
}

}  // namespace
}  // namespace marlowin::test
