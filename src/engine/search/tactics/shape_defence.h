#pragma once

#include "engine/reading/shape.h"

namespace marlowin::tactics {

// A chain of two or three liberties is about to extend on `liberty`. This is the move that makes
// better shape than the solid extension, or `NoPoint`.
Cell FindShapeDefencePoint(const Point& chain, const Point& liberty);

// One point further out than `liberty`, in contact with an attacker; or `NoPoint`.
Cell FindOpenExtensionBeside(const Point& chain, const Point& liberty);

}  // namespace marlowin::tactics
