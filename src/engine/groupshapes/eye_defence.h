#pragma once

#include <array>

#include "engine/shapes/anchor.h"

// Groups whose second eye hangs on one move.

namespace marlowin::groupshapes {

// For three diagonals of an eye: `attacker` holds one of them, or is sure to get one.
bool IsTriangleSafe(const GameState& state, Colour attacker, const std::array<Cell, 3>& diagonals);

void GuardSecondEyeOnEdge(const Anchor& anchor);
void MendFivePointEyeOnSide(const Anchor& anchor);
void MendFivePointEyeWall(const Anchor& anchor);
void SaveEyeBesidePrisoner(const Anchor& anchor);
void ConnectEdgeStoneBetweenEyes(const Anchor& anchor);
void ConnectStoneBetweenEyes(const Anchor& anchor);
void WidenEyeByThreat(const Anchor& anchor);
void WidenEyeAgainstWall(const Anchor& anchor);
void CaptureBetweenEyes(const Anchor& anchor);

}  // namespace marlowin::groupshapes
