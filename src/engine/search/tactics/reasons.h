/*
 * Defines the distinct numbers that the tactics pass as the last argument of Post, after the point
 * and its value, to tell which rule proposed the move.
 */
#pragma once

#include "rules/game_state.h"

// The reasons that the chain tactics give for their candidates.

namespace marlowin::tactics::reason {

inline constexpr Reason Capture{1};
inline constexpr Reason Rescue{2};
inline constexpr Reason TwoLibertyAttack{3};
inline constexpr Reason TwoLibertyDefence{4};
inline constexpr Reason CounterCapture{5};
inline constexpr Reason Connection{6};
inline constexpr Reason Split{7};
inline constexpr Reason DoubleThreat{8};
inline constexpr Reason ThreeLibertyAttack{9};
inline constexpr Reason ThreeLibertyDefence{10};
// The values are written out rather than counted, so 11 stays unused before this one and
// reordering the list changes none.
inline constexpr Reason TwoLibertyNet{12};
inline constexpr Reason ThreeLibertyNet{13};
inline constexpr Reason GuardLead{14};
inline constexpr Reason CoverEdgeStone{15};
inline constexpr Reason BlockWeakStone{16};
inline constexpr Reason BlockSecondLine{17};
inline constexpr Reason BlockHane{18};
inline constexpr Reason CounterAtari{19};
inline constexpr Reason SnapBack{20};
inline constexpr Reason KoThreat{21};

}  // namespace marlowin::tactics::reason
