#pragma once

#include "engine/shapes/anchor.h"

// The last step of a border: hanes, descents and blocks beneath a second-line stone.

namespace marlowin::firsthit {

Cell BlockFirstLineHane(const Anchor& anchor);
Cell HaneIntoTerritory(const Anchor& anchor);
Cell DescendToCloseTerritory(const Anchor& anchor);
Cell PlayUnderLoneGuard(const Anchor& anchor);
Cell DescendBesideShortPair(const Anchor& anchor);
Cell PlayUnderEndOfRow(const Anchor& anchor);
Cell BlockBeforeLibertiesRunOut(const Anchor& anchor);
Cell DescendWithTwoLiberties(const Anchor& anchor);
Cell HaneAtBorder(const Anchor& anchor);
Cell HaneOrDescendAtBorder(const Anchor& anchor);
Cell HaneAtClosedBorder(const Anchor& anchor);
Cell FinishOneSidedBorder(const Anchor& anchor);
Cell GuardWaysPastStone(const Anchor& anchor);

}  // namespace marlowin::firsthit
