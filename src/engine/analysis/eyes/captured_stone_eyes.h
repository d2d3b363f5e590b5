#pragma once

#include "engine/analysis/eyes/eye_site.h"

// Taking one or two stones leaves an eye only if the points that they stood on are not false. Both
// judges see the dead stone as its captor does, and mark the point that a half eye needs.

namespace marlowin::eyes {

// `judged` holds the lone stones that have been found fit for an eye so far. Two of them that share
// a liberty do not make two eyes for nothing.
int JudgeOneDeadStone(const EyeSite& stone, CellSet& judged);

int JudgeTwoDeadStones(const EyeSite& stone);

}  // namespace marlowin::eyes
