#pragma once

#include "engine/reading/ladder.h"
#include "engine/reading/shape.h"

// Nets and ladders that catch a chain which still seems to have room. Each `stone` is seen by its
// own side.

namespace marlowin::rules2to4 {

// With three empty points shut, the chain's way out leads nowhere and the attacker can close it.
bool IsNetEscapeBlocked(const Point& stone, Cell first, Cell second, Cell third);

// A block on the neighbouring point `block` starts a net round the bend of the chain.
bool IsEdgeNetShape(const Point& stone, Cell block);

// `stone` heads a third-line wall of four with only the bare edge beneath it.
bool IsThirdLineWallShape(const Point& stone);

// The two ataris on a chain, weighed on the board as it stands.
LadderStart WeighAtarisOnBoard(const Point& stone, TwoLiberties liberties);

}  // namespace marlowin::rules2to4
