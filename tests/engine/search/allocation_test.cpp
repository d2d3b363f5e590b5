/*
 * Lets the engine choose and play moves for both sides until the record holds seventy, and demands
 * that the counting operator new is not called once meanwhile. The knowledge is fetched before the
 * count is read, so building it is not charged to the search.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/search/move_choice.h"
#include "rules/moves.h"
#include "support/knowledge.h"

// This program replaces the global allocator with one that counts.

namespace {
long allocations = 0;
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace marlowin::test {
namespace {

TEST(MoveChoice, AllocatesNothing) {
  const KnowledgeData& knowledge = BuiltKnowledge();
  GameState state;
  Random random(1);
  const long before = allocations;
  // A count of zero would mean that the replaced operator is not in use, and the comparison at the
  // end would prove nothing.
  ASSERT_GT(before, 0);

  while (state.MoveCount < 70) {
    const Colour mover = ColourToMove(state);
    PlayMove(state, mover, ChooseMove(state, knowledge, random, {mover, MiddleDepth}).ChosenMove);
  }
  EXPECT_EQ(allocations, before);
}

}  // namespace
}  // namespace marlowin::test
