/*
 * Rewrites the mark shared by all stones of a group, which holds its eye digit too.
 */
#include "engine/analysis/group_marks.h"

#include <algorithm>

namespace marlowin::analysis {

void RelabelGroup(GameState& state, int oldMark, int newMark) {
  for (const Cell stone : StonesOfGroup(state, oldMark)) state.PointStatus[stone] = newMark;
}

void AddEyeValue(GameState& state, int mark, int value) {
  const int digit = EyeDigit(mark);
  // A digit already at the maximum stays there, even for a negative `value`.
  if (digit >= MaxEyeDigit) return;
  RelabelGroup(state, mark, mark - digit + std::clamp(digit + value, NoEye, MaxEyeDigit));
}

}  // namespace marlowin::analysis
