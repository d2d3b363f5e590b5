#pragma once

#include "engine/shapes/anchor.h"

namespace marlowin::laterules {

// The groups that a row of rules has dealt with. Each gets one move, from the first rule that fits.
class ServedGroups {
 public:
  bool Contains(Cell stone) const { return stones_.Contains(stone); }

  // Stones of one status count as one group.
  void MarkStonesWithCode(const GameState& state, int status) {
    for (const Cell stone : StonesNewestFirst(state)) {
      if (state.PointStatus[stone] == status) stones_.Insert(stone);
    }
  }

  // Offers `point`, unless it is `NoPoint`, as the group's move. It is worth the group's size.
  void Serve(const Anchor& anchor, Cell point, Reason reason, int bonus = 0) {
    if (point == NoPoint) return;
    MarkStonesWithCode(anchor.State(), anchor.Status());
    anchor.Post(point, anchor.GroupSize() + bonus, reason);
  }

 private:
  CellSet stones_;
};

}  // namespace marlowin::laterules
