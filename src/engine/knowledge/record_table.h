#pragma once

#include <span>
#include <type_traits>
#include <vector>

#include "engine/knowledge/record.h"
#include "engine/knowledge/sieve.h"

namespace marlowin::knowledge {

// The records of one file in all their orientations. They are looked for from viewpoints:
//
//   an anchored record     from its anchor stone
//   a fixed group shape    from its first stone
//   a fixed eye space      from the lowest cell of its inside
//   a fixed move pattern   from the centre of the board
class RecordTable {
 public:
  RecordTable() = default;
  RecordTable(std::span<const Record> records, const FileFormat& format);

  int CopyCount() const { return static_cast<int>(copies_.size()); }

  // What `test(record, origin)` answers for the first match, or an empty answer. The earlier record
  // wins, then the earlier anchor, then the earlier orientation. The test must have no effects: it
  // is spared most records that fail, and may be put to some behind the first match.
  template <class Viewpoints, class Test>
  auto FirstMatch(const Position& position, Colour own, const Viewpoints& viewpoints,
                  Test test) const {
    std::invoke_result_t<Test, const Record&, Cell> best{};
    if (copies_.empty()) return best;

    int end = CopyCount();
    for (const Cell viewpoint : viewpoints) {
      end = sieve_.FindFirst(position, own, viewpoint, end, [&](int copy) {
        const auto answer = test(copies_[copy], isAnchored_ ? viewpoint : FixedOrigin);
        if (answer) best = answer;
        return static_cast<bool>(answer);
      });
      if (isAnchored_) end -= end % CopiesPerRecord;
    }
    return best;
  }

 private:
  std::vector<Record> copies_;
  bool isAnchored_ = false;
  Sieve sieve_;
};

}  // namespace marlowin::knowledge
