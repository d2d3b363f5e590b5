/*
 * Declares rules that turn away an unsound anchor, then try its eight copies and answer with a
 * point of the first that fits, or `NoPoint`.
 */
#pragma once

#include "engine/shapes/anchor.h"

// The space beneath third-line stones: descents, hanes and slides.

namespace marlowin::firsthit {

Cell DescendAgainstDeadStones(const Anchor& anchor);
Cell PlayBeneathPeep(const Anchor& anchor);
Cell DiagonalBetweenTerritories(const Anchor& anchor);
Cell PlayUnderEndOfWall(const Anchor& anchor);
Cell StopSlideIntoTerritory(const Anchor& anchor);
Cell BlockOrMonkeyJump(const Anchor& anchor);
Cell UndercutShortChain(const Anchor& anchor);
Cell HaneFromShortChain(const Anchor& anchor);
Cell DescendFromContact(const Anchor& anchor);
Cell HaneAtFootOfBentChain(const Anchor& anchor);
Cell TakeJumpUnderChain(const Anchor& anchor);
Cell SlideBetweenTerritories(const Anchor& anchor);
Cell HaneBetweenTerritories(const Anchor& anchor);
// Reads out the capture only when the owner is to move; for the opponent the shape alone decides.
Cell SettleStoneInAtari(const Anchor& anchor);

}  // namespace marlowin::firsthit
