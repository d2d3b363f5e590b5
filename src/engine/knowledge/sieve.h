#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/game_state.h"

namespace marlowin::knowledge {

// What a point may hold, as a set of these bits.
enum Contents : unsigned { NoStone = 1, OwnStone = 2, OpposingStone = 4 };

// As much of a shape as the sieve can look at: the points from which it can be seen, and what must
// stand round such a viewpoint.
struct Outline {
  struct Demand {
    int offset;  // From the viewpoint.
    unsigned contents;
  };

  CellList viewpoints;
  std::vector<Demand> demands;
};

// Rules out thousands of shapes at once. It looks at the points round a viewpoint that most shapes
// care about, three at a time. For each thing that it may see there it keeps a row of bits, one for
// each shape that can live with the sight. What is left in all the rows is worth a proper test.
class Sieve {
 public:
  Sieve() = default;
  // Looks at no more than `pointCount` points.
  Sieve(std::span<const Outline> outlines, int pointCount);

  // The number of the first shape below `end` that passes the sieve and `accepts`; else `end`.
  template <class Accepts>
  int FindFirst(const Position& position, Colour own, Cell viewpoint, int end,
                Accepts accepts) const {
    if (viewpointRows_[viewpoint] == NoRow) return end;
    const Rows rows = RowsInSight(position, own, viewpoint);
    for (int block = 0; block * BlockBits < end; ++block) {
      const Block left = Intersect(rows, block);
      for (int word = 0; word < BlockWords; ++word) {
        for (Word bits = left[word]; bits != 0; bits &= bits - 1) {
          const int shape = block * BlockBits + word * WordBits + std::countr_zero(bits);
          if (shape >= end) return end;
          if (accepts(shape)) return shape;
        }
      }
    }
    return end;
  }

 private:
  using Word = std::uint64_t;
  static constexpr int WordBits = 64;
  static constexpr int BlockWords = 4;
  static constexpr int BlockBits = BlockWords * WordBits;
  using Block = std::array<Word, BlockWords>;

  // Three points that are looked at together, and the 27 things that can be seen on them.
  using Probe = std::array<int, 3>;
  static constexpr int SightCount = 27;
  static constexpr int MaxProbes = PointCount / 3;

  static constexpr int NoRow = -1;
  using Rows = FixedList<const Block*, 1 + MaxProbes>;

  Rows RowsInSight(const Position& position, Colour own, Cell viewpoint) const;

  static Block Intersect(const Rows& rows, int block) {
    Block left = rows[0][block];
    for (int row = 1; row < rows.size(); ++row) {
      for (int word = 0; word < BlockWords; ++word) left[word] &= rows[row][block][word];
    }
    return left;
  }

  void AddToProbeRows(int shape, const Outline& outline);
  void AddToViewpointRows(int shape, const Outline& outline);
  void SetBit(int row, int shape);

  std::vector<Probe> probes_;
  int rowLength_ = 0;
  std::vector<Block> blocks_;  // Row after row: first those of the probes, then of the viewpoints.
  CellMap<int> viewpointRows_ = FramedMap(NoRow, NoRow);
};

}  // namespace marlowin::knowledge
