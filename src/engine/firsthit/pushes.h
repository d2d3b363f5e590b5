/*
 * Each function matches a small pattern round one anchor and returns the point to play, or NoPoint
 * if none fits.
 */
#pragma once

#include "engine/shapes/anchor.h"

// Pushes, wedges and hanes that part the opponent's stones.

namespace marlowin::firsthit {

// Once a copy passes the liberty checks, a failed capture reading returns NoPoint without trying
// later copies.
Cell HaneThatCannotBeCut(const Anchor& anchor);
Cell HaneForLadder(const Anchor& anchor);
Cell PushThroughKnightsMoves(const Anchor& anchor);
Cell PlayAtHeadOfChain(const Anchor& anchor);
Cell StepOutDiagonally(const Anchor& anchor);
Cell PushPastBentChain(const Anchor& anchor);
Cell PushWithAtari(const Anchor& anchor);
Cell WedgeAboveEdgeWall(const Anchor& anchor);
Cell PushThroughJump(const Anchor& anchor);
Cell PushOverEdgePair(const Anchor& anchor);
Cell PushBetweenLooseStones(const Anchor& anchor);
Cell PushTowardsTerritory(const Anchor& anchor);
// A score margin of exactly -3 still gives NoPoint.
Cell CutWhenBehind(const Anchor& anchor);

}  // namespace marlowin::firsthit
