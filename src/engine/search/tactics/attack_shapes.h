#pragma once

#include "engine/shapes/anchor.h"

// Shapes that choose and rate the attack on a chain of two liberties.

namespace marlowin::tactics {

// The stone has a strong friend on a diagonal, and could still connect to it.
bool HasLinkableDiagonalFriend(const Point& stone);

// The urgency that an attack gains because the chain has a double atari on its attackers; else 0.
int ScoreDoubleTwoLibertyNeighbours(const Anchor& chain);

// The chain is the three stones that have shut in the attacker's on a 2-2 point.
bool IsCornerTwoTwoShapeLiberty(const Point& liberty);

// An attacking stone is wedged between the chain and a friend: its extension, or `NoPoint`.
Cell FindWedgeDiagonal(const Anchor& chain);

// A wider block on the edge than the atari on `liberty`, or `NoPoint`.
Cell FindEdgeHaneOrExtension(const Point& liberty);

}  // namespace marlowin::tactics
