#include "engine/knowledge/sieve.h"

#include <algorithm>
#include <functional>
#include <map>

namespace marlowin::knowledge {
namespace {

// From any point of the board, the offset leads to a cell of the grid.
constexpr bool IsWithinReach(int offset) { return offset >= -FirstPoint && offset <= FirstPoint; }

// The offsets that tell most shapes apart come first.
std::vector<int> OffsetsByUse(std::span<const Outline> outlines) {
  std::map<int, int> uses;
  for (const Outline& outline : outlines) {
    for (const Outline::Demand& demand : outline.demands) {
      if (IsWithinReach(demand.offset)) ++uses[demand.offset];
    }
  }
  std::vector<int> offsets;
  offsets.reserve(uses.size());
  for (const auto& [offset, count] : uses) offsets.push_back(offset);
  std::ranges::stable_sort(offsets, std::greater(), [&](int offset) { return uses[offset]; });
  return offsets;
}

// A sight is a number of three digits to the base 3. Each digit is the place of a `Contents` bit.
// The margin passes for empty: a shape that makes a demand of it cannot match in any case.
constexpr int Digit(Colour content, Colour own) {
  return (content == own) + 2 * (content == Other(own));
}

constexpr bool Allows(const std::array<unsigned, 3>& contents, int sight) {
  return (contents[0] >> sight / 9 & contents[1] >> sight / 3 % 3 & contents[2] >> sight % 3 & 1);
}

}  // namespace

Sieve::Sieve(std::span<const Outline> outlines, int pointCount)
    : rowLength_((static_cast<int>(outlines.size()) + BlockBits - 1) / BlockBits) {
  std::vector<int> offsets = OffsetsByUse(outlines);
  const int probeCount =
      std::min({(static_cast<int>(offsets.size()) + 2) / 3, pointCount / 3, MaxProbes});
  offsets.resize(3 * probeCount);  // The last probe is filled up with the viewpoint itself.
  for (int first = 0; first < std::ssize(offsets); first += 3) {
    probes_.push_back({offsets[first], offsets[first + 1], offsets[first + 2]});
  }

  blocks_.resize(probes_.size() * SightCount * rowLength_);
  for (int shape = 0; shape < std::ssize(outlines); ++shape) {
    AddToProbeRows(shape, outlines[shape]);
    AddToViewpointRows(shape, outlines[shape]);
  }
}

Sieve::Rows Sieve::RowsInSight(const Position& position, Colour own, Cell viewpoint) const {
  Rows rows;
  rows.push_back(&blocks_[viewpointRows_[viewpoint] * rowLength_]);
  int firstRow = 0;
  for (const Probe& probe : probes_) {
    int sight = 0;
    for (const int offset : probe) {
      sight = 3 * sight + Digit(position.Board[viewpoint + offset], own);
    }
    rows.push_back(&blocks_[(firstRow + sight) * rowLength_]);
    firstRow += SightCount;
  }
  return rows;
}

void Sieve::AddToProbeRows(int shape, const Outline& outline) {
  const auto allowedAt = [&](int offset) {
    unsigned allowed = NoStone | OwnStone | OpposingStone;
    for (const Outline::Demand& demand : outline.demands) {
      if (demand.offset == offset) allowed &= demand.contents;
    }
    return allowed;
  };
  int firstRow = 0;
  for (const auto& [first, second, third] : probes_) {
    const std::array allowed = {allowedAt(first), allowedAt(second), allowedAt(third)};
    for (int sight = 0; sight < SightCount; ++sight) {
      if (Allows(allowed, sight)) SetBit(firstRow + sight, shape);
    }
    firstRow += SightCount;
  }
}

void Sieve::AddToViewpointRows(int shape, const Outline& outline) {
  for (const Cell viewpoint : outline.viewpoints) {
    int& row = viewpointRows_[viewpoint];
    if (row == NoRow) {
      row = static_cast<int>(blocks_.size()) / rowLength_;
      blocks_.resize(blocks_.size() + rowLength_);
    }
    SetBit(row, shape);
  }
}

void Sieve::SetBit(int row, int shape) {
  Block& block = blocks_[row * rowLength_ + shape / BlockBits];
  block[shape % BlockBits / WordBits] |= Word{1} << shape % WordBits;
}

}  // namespace marlowin::knowledge
