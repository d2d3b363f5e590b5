#pragma once

#include "engine/shapes/anchor.h"

// Joining weak groups to their friends, at the points that the analysis has marked.

namespace marlowin::laterules {

// The points that these rules have dealt with at one node, so that each is offered once.
class PostedPointList {
 public:
  // True when the point was listed already. Otherwise it is listed now, unless the list is full.
  bool RememberPostedPoint(Cell point) {
    if (points_.contains(point)) return true;
    if (!points_.full()) points_.push_back(point);
    return false;
  }

 private:
  FixedList<Cell, 15> points_;
};

void TakeSharedConnection(const Anchor& anchor, PostedPointList& posted);
void TakeOwnConnection(const Anchor& anchor, PostedPointList& posted);
void ConnectToSaferStone(const Anchor& anchor, PostedPointList& posted);
void ConnectEyelessGroup(const Anchor& anchor, PostedPointList& posted);
void ConnectAgainstPeep(const Anchor& anchor, PostedPointList& posted);

}  // namespace marlowin::laterules
