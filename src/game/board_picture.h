#pragma once

#include "rules/colour.h"
#include "rules/geometry.h"

namespace marlowin {

struct Game;

// What the position judgement says about a stone or an empty point.
enum class Verdict {
  None,
  Dead,
  Unsettled,  // Shut in, with one eye at most.
  BlackPoint,
  WhitePoint,
  BlackInfluence,
  WhiteInfluence,
};

struct PointLook {
  Colour stone = Empty;
  bool isLastMove = false;
  int moveNumber = 0;  // 0 when none is shown.
  Verdict verdict = Verdict::None;
  bool hasCursor = false;

  bool operator==(const PointLook&) const = default;
};

// All that is to be seen on the board.
using BoardPicture = CellMap<PointLook>;

BoardPicture ComposeBoardPicture(const Game& game);

}  // namespace marlowin
