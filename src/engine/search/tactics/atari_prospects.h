#pragma once

#include "engine/shapes/anchor.h"

// What a chain in atari is still good for. Its capture and its rescue are judged by the same signs.

namespace marlowin::tactics {

// The stones round it have nothing to fear from it.
bool HasNoCounterplayAroundStone(const Point& stone);

bool TouchesEnclosedWeakGroup(const Point& point);

bool HasAnyTwoLibertyNeighbour(const Point& point);

// A ko that threatens no chain and cuts off no group that is short of eyes.
bool IsIdleKo(const Point& stone);

// The chain is shut in, and by running it neither catches a neighbour nor starts a fight.
bool IsRunningPointless(const Anchor& chain);

// What a move on `point` earns beyond the chain's stake: it may decide an eye or a connection, and
// the chain may be cutting.
int RateExtensionPoint(const Anchor& chain, const Point& point);

}  // namespace marlowin::tactics
