#pragma once

#include "engine/knowledge/record.h"
#include "knowledge/sketch.h"

// Where on the board a sketch lies. These throw `SourceError` when its edges do not tell.

namespace marlowin::knowledge {

// From the upper left point of its diagram.
constexpr Offset OffsetOf(const Sign& sign) { return sign.column * East + sign.row * South; }

// The cell under the upper left point of a diagram that has one place only.
Cell FixedUpperLeft(const Sketch& sketch);

// All of such a diagram but its outer rows and columns of '?'.
Rectangle FrameOf(const Sketch& sketch);

Rectangle AnchorRangeOf(const Sketch& sketch, const Sign& anchor, Placement placement);

}  // namespace marlowin::knowledge
