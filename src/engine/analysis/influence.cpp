#include "engine/analysis/influence.h"

#include "engine/analysis/cutting_points.h"
#include "engine/reading/nearby.h"
#include "rules/walks.h"

namespace marlowin::analysis {
namespace {

// --- Between a stone and the edge ---

// The point beneath a second-line stone; or, with trouble next to that point, one further along.
void ClaimUnderSecondLine(GameState& state, const Shape& at) {
  if (EdgeDistance(at.Y()) == 1 || !at(-1, 0).IsEmpty()) return;

  const auto isTrouble = [](const Point& point) {
    return point.IsOwn(libs == 1) || point.IsOther(libs > 2);
  };
  if (!isTrouble(at(-1, -1)) && !isTrouble(at(-1, 1))) {
    Claim(state, at, {{-1, 0}});
  } else if (at.AreEmpty({{-1, -1}, {0, -1}})) {
    Claim(state, at, {{-1, -1}});
  } else if (at.AreEmpty({{-1, 1}, {0, 1}})) {
    Claim(state, at, {{-1, 1}});
  }
}

// The two points beneath a third-line stone. An opposing stone low on one side pushes them one step
// to the other.
void ClaimUnderThirdLine(GameState& state, const Shape& stone) {
  if (!stone(-1, 0).IsEmpty()) return;

  const bool isClear = stone.AreEmpty({{-1, -1}, {-1, 1}, {-2, 0}, {-2, -1}, {-2, 1}});
  const auto isPushedDown = [&](const Shape& at) {
    if (isClear) return at(-1, -2).IsOther() && !at(0, 1).IsOther();
    return at.Y() < FarThirdLine && at.AreEmpty({{-1, 1}, {-1, 2}}) &&
           at.AnyOther({{-1, -1}, {-2, -1}});
  };
  for (const Shape& at : BothSides(stone)) {
    if (!isPushedDown(at)) continue;
    Claim(state, at, {{-1, 1}});
    if (at(-2, 1).IsEmpty()) Claim(state, at, {{-2, 1}});
    return;
  }
  if (isClear) Claim(state, stone, {{-1, 0}, {-2, 0}});
}

void ClaimUnderFourthLine(GameState& state, const Shape& at) {
  if (at.AreEmpty({{-1, 0}, {-2, 0}, {-3, 0}, {-1, -1}, {-1, 1}, {-2, -1}, {-2, 1}}) &&
      !at.AnyOther({{-1, -2}, {-1, 2}, {-2, -2}, {-2, 2}})) {
    Claim(state, at, {{-1, 0}, {-2, 0}, {-3, 0}});
  }
}

void ClaimTowardsEdges(GameState& state, const Shape& stone) {
  for (const Shape& at : stone.Copies(I, H, D, R3)) {
    const int line = at.X();
    if (line == SecondLine) ClaimUnderSecondLine(state, at);
    if (line == ThirdLine) ClaimUnderThirdLine(state, at);
    if (line == FourthLine) ClaimUnderFourthLine(state, at);
  }
}

// --- Between two stones that stand far apart ---

// The gap of a two-point jump, or the row next to it that lies away from an opposing stone.
void ClaimTwoPointJump(GameState& state, const Shape& stone) {
  if (!stone(3, 0).IsOwn(libs > 2)) return;

  for (const Shape& at : BothSides(stone)) {
    if (!at.AreEmpty({{1, -1}, {2, -1}})) continue;
    if (at.AreEmpty({{1, 1}, {2, 1}})) {
      Claim(state, at, {{1, 0}, {2, 0}});
    } else if (at.AnyOther({{1, 1}, {2, 1}})) {
      Claim(state, at, {{1, -1}, {2, -1}});
    } else if (at(0, -1).IsOwn()) {
      Claim(state, at, {{1, 0}});
    } else if (at(3, -1).IsOwn()) {
      Claim(state, at, {{2, 0}});
    }
    return;
  }
}

//   @ . . .
//   . . . O
void ClaimLargeKnightsMove(GameState& state, const Shape& at) {
  if (!at(3, 1).IsOwn() || !at.AreEmpty({{1, 1}, {2, 1}})) return;

  if (at.AreEmpty({{1, -1}, {2, -1}}) && !at.AnyOther({{1, 2}, {2, 2}})) {
    Claim(state, at, {{1, 0}, {2, 1}});
  }
  if (at(1, -1).IsOwn(libs > 2) && !at(2, -1).IsOwn() && at.AreEmpty({{1, 2}, {2, 2}}) &&
      !at.AnyOther({{3, 0}, {0, 1}})) {
    Claim(state, at, {{1, 1}, {2, 1}});
  }
}

// The friend stands four along and one aside, and the line to it bends round opposing stones.
//   @ . . . .
//   . . . . O
void ClaimVeryLargeKnightsMove(GameState& state, const Shape& stone) {
  if (!stone.AnyOwn({{4, -1}, {4, 1}}) ||
      !stone.AreEmpty({{1, -1}, {1, 1}, {2, -1}, {2, 1}, {3, 0}, {4, 0}})) {
    return;
  }
  const bool isOpen = stone.AreEmpty({{3, -1}, {3, 1}});
  const auto sides = BothSides(stone);
  for (const Shape& at : sides) {
    if (at(4, 1).IsOwn() && at(3, -1).IsOther() && at.AreEmpty({{3, 1}, {1, 2}, {2, 2}, {3, 2}}) &&
        !at.AnyOther({{0, 1}, {0, 2}, {1, 3}, {2, 3}, {3, 3}})) {
      return Claim(state, at, {{1, 1}, {2, 2}, {3, 2}});
    }
    if (isOpen && at(4, -1).IsOwn() && at.AreEmpty({{0, -1}, {1, -2}, {2, -2}}) &&
        !at(0, 1).IsOther(libs < 4) && !at.AnyOther({{3, -2}, {0, -2}, {4, 1}, {4, -2}})) {
      return Claim(state, at, {{1, -1}, {2, -1}, {3, -1}});
    }
  }
  for (const Shape& at : sides) {
    if (isOpen && at(4, 1).IsOwn() && at(1, 2).IsOther() &&
        !at.AnyOther({{0, -1}, {0, -2}, {1, -2}, {2, -2}, {3, -3}, {3, -2}, {2, -3}, {4, -1}})) {
      return Claim(state, at, {{1, -1}, {2, -1}, {3, 0}});
    }
  }
}

// A three-point jump holds its gap only with the help of a third stone.
void ClaimThreePointJump(GameState& state, const Shape& at) {
  const auto isRowEmpty = [&](int dy) { return at.AreEmpty({{1, dy}, {2, dy}, {3, dy}}); };
  const auto claimRow = [&](int dy) { Claim(state, at, {{1, dy}, {2, dy}, {3, dy}}); };
  const auto shoulders = {Offset{0, -1}, {0, 1}, {4, -1}, {4, 1}};
  if (!at(4, 0).IsOwn() || !AllOf(std::array{-2, -1, 0, 1, 2}, isRowEmpty) ||
      at.AnyOther(shoulders)) {
    return;
  }
  if (at.AnyOwn(shoulders)) {
    claimRow(0);
  } else if (at.AnyOwn({{0, -2}, {4, -2}})) {
    claimRow(-1);
  } else if (at.AnyOwn({{0, 2}, {4, 2}})) {
    claimRow(1);
  }
}

// Looking right and down is enough, as the stone at the other end has its turn too.
void ClaimAlongLines(GameState& state, const Shape& stone) {
  for (const Shape& at : stone.Copies(I, D)) {
    if (!at.AreEmpty({{1, 0}, {2, 0}}) || at.X() < SecondLine) continue;
    if (at.X() <= CentreLine && at.Liberties() > 2) {
      ClaimTwoPointJump(state, at);
      ClaimLargeKnightsMove(state, at);
      ClaimLargeKnightsMove(state, at.FlipY());
    }
    if (at.X() <= FourthLine) {
      ClaimVeryLargeKnightsMove(state, at);
      ClaimThreePointJump(state, at);
    }
  }
}

// Across open ground to a friend at a, b or c.
//   . . . @
//   . . . .
//   b a . .
//   c . . .
void ClaimWideLinksLeft(GameState& state, const Shape& stone) {
  if (!stone.AreEmpty({{-1, 0}, {-2, 0}, {-3, 0}, {-2, -1}, {-2, 1}, {-3, -1}, {-3, 1}})) return;

  for (const Shape& at : stone.Copies(I, V)) {
    if (!at.AreEmpty({{0, 1}, {-1, 1}, {0, 2}, {0, 3}, {-1, 2}, {1, 2}})) continue;
    if (at(-2, 2).IsOwn()) Claim(state, at, {{-1, 1}});
    if (!at(-2, 2).IsEmpty() || at.AnyOther({{1, 0}, {1, 1}, {0, -1}, {-1, -1}}) ||
        at.AnyOther({{-1, 3}, {1, 3}, {-2, 3}, {-4, 1}, {-4, 2}})) {
      continue;
    }
    if (at(-3, 2).IsOwn() && !at(-3, 3).IsOther()) Claim(state, at, {{-1, 1}, {-2, 1}});
    if (at(-3, 3).IsOwn() && at(-3, 2).IsEmpty() &&
        !at.AnyOther({{-4, 0}, {0, 4}, {-1, 4}, {-2, 4}, {-3, 4}, {-4, 3}})) {
      Claim(state, at, {{-1, 1}, {-2, 2}});
    }
  }
}

// The same to a friend two across and three down.
void ClaimWideLinksDown(GameState& state, const Shape& stone) {
  if (!stone.AreEmpty({{0, 1}, {0, 2}, {0, 3}, {-1, 2}, {1, 2}, {-1, 3}, {1, 3}})) return;

  for (const Shape& at : stone.Copies(I, H)) {
    if (at(2, 3).IsOwn() && at.AreEmpty({{1, 0}, {1, 1}, {2, 0}, {2, -1}, {2, 1}, {2, 2}}) &&
        !at.AnyOther({{3, -1}, {3, 0}, {3, 1}, {3, 2}, {3, 3}}) &&
        !at.AnyOther({{-1, 0}, {-1, 1}, {0, -1}, {1, -1}, {1, 4}, {2, 4}})) {
      Claim(state, at, {{1, 1}, {1, 2}});
    }
  }
}

// An opposing chain in atari sits in a tiger's mouth and can still run. Whether it is taken decides
// an eye, unless the points round the mouth are held already.
//   @ X O
//   . O .
void MarkEyeCaptures(GameState& state, const Shape& stone) {
  for (const Shape& at : stone.Copies(I, D)) {
    const Point prey = at(1, 0);
    if (!prey.InAtari() || !at(2, 0).IsOwn() || prey.EscapeLiberties() == 0) continue;

    const auto isLoose = [&](int dx, int dy) {
      return at(dx, dy).IsEmpty() && at(dx, dy).Status() != SideOf(at.Own());
    };
    for (const int dy : {1, -1}) {
      if (at(1, dy).IsOwn() && isLoose(0, dy) && isLoose(2, dy)) {
        state.EyeCaptureMark[prey.Chain()] = CaptureClosesMouth;
      }
    }
  }
}

}  // namespace

void MarkInfluence(GameState& state) {
  MarkJumpGapPoints(state);
  for (const Cell cell : StonesNewestFirst(state)) {
    if (state.Liberties[cell] < 2) continue;
    const Shape stone(state, cell);
    ClaimTowardsEdges(state, stone);
    MarkCloseLinks(state, stone);
    ClaimAlongLines(state, stone);
    ClaimWideLinksLeft(state, stone);
    ClaimWideLinksDown(state, stone);
  }
  for (const Cell cell : StonesNewestFirst(state)) {
    if (state.Liberties[cell] > 1) MarkEyeCaptures(state, Shape(state, cell));
  }
}

}  // namespace marlowin::analysis
