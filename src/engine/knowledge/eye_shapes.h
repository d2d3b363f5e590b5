#pragma once

#include <span>

#include "engine/knowledge/knowledge_data.h"
#include "rules/game_state.h"

// The look-ups in the eye-shape files. Both answer the eye value of the first record that matches,
// and mark its vital point in `KeyPoint`. An opposing stone that is marked in `ScratchMap` does not
// count as part of a shape's surroundings.

namespace marlowin {

inline constexpr int UnknownShape = -1;

// What a group shape leaves in `PatternSettled`...
inline constexpr int InsideKnownShape = 1;
inline constexpr int OwnsKnownShape = 5;
// ...and in `EyeRegionMark` on its empty points.
inline constexpr int KnownShapePoint = 2;

// The chain through `stone` with the stones round it and the opposing stones inside it.
int LookUpGroupEyeShape(GameState& state, const KnowledgeData& knowledge, Cell stone);

// An eye space is looked up when its size lies between these.
inline constexpr int SmallestListedSpace = 4;
inline constexpr int LargestListedSpace = 12;

// The eye space made of exactly the points `space`, which already carry `owner` in
// `EyeRegionMark`. `groupMark` is the status of the group round it.
int LookUpEyeSpaceShape(GameState& state, const KnowledgeData& knowledge, Colour owner,
                        int groupMark, std::span<const Cell> space);

}  // namespace marlowin
