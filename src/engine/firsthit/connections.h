#pragma once

#include "engine/shapes/anchor.h"

// Diagonals and knight's moves that need a stone to hold them together.

namespace marlowin::firsthit {

Cell ConnectDiagonalWithAtari(const Anchor& anchor);
Cell AnswerPushIntoMouth(const Anchor& anchor);
Cell LinkKnightsMove(const Anchor& anchor);
Cell ConnectWeakGroups(const Anchor& anchor);
Cell MendTwoWeaknesses(const Anchor& anchor);

}  // namespace marlowin::firsthit
