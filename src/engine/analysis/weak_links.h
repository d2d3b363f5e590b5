#pragma once

#include "rules/game_state.h"

namespace marlowin::analysis {

// An answer that names no point: the link needs no further move.
inline constexpr Cell AlreadyLinked = 1;
static_assert(!IsOnBoard(AlreadyLinked));

// The move that links `stone` to a stone of its colour among `settled`; else `NoPoint`.
Cell FindWeakStoneLink(GameState& state, const CellSet& settled, Cell stone);

}  // namespace marlowin::analysis
