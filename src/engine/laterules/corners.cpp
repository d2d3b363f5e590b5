#include "engine/laterules/corners.h"

#include "engine/shapes/anchor.h"

namespace marlowin::laterules {
namespace {

// Tries `rule` on every 2-2 stone whose chain has three liberties, the mover's first, along both
// edges of its corner.
template <class Rule>
void TryOnTwoTwoStones(GameState& state, Rule rule) {
  for (const Colour holder : {state.MoverColour(), state.OpponentColour()}) {
    for (const Orientation corner : {I, D, V, R3, R1, H, A, R2}) {
      const Shape at = Corner(state, corner, holder).From(1, 1);
      if (at.IsOwn(libs == 3) && at.AreFree({{-1, 0}, {0, -1}}) && at(-1, -1).IsEmpty()) {
        rule(Anchor(state, at), at);
      }
    }
  }
}

}  // namespace

// A 2-2 stone keeps two opposing stones apart. It descends, or is cut off from its friend.
//   -------
//   | . . .
//   | * @ X
//   | X * .
//   | . O .
void PostCornerRule648(GameState& state) {
  TryOnTwoTwoStones(state, [](const Anchor& stone, const Shape& at) {
    if (at(1, 0).IsOther(libs == 3) && !at(1, 0).IsActive() && at(0, 1).IsFree() &&
        at(1, 1).IsEmpty() && at(-1, 1).IsOther(libs == 3) && at(0, 2).IsOwn(libs > 1)) {
      stone.Post(stone.IsMovers() ? at(-1, 0) : at(0, 1), 10, Reason{648});
    }
  });
}

// A hane on the edge has reached two stones in the corner. They block it, or it jumps in.
//   -------
//   | . . .
//   | * @ X
//   | * O X
//   | X X .
void PostCornerRule660(GameState& state) {
  TryOnTwoTwoStones(state, [](const Anchor& stone, const Shape& at) {
    const Point hane = at(-1, 2);
    if (at.AreFree({{-1, 1}, {1, -1}}) && at(0, 1).IsOwn() && hane.IsSoundOther() &&
        (hane.Liberties() == 2 || (at(0, 1).IsEnclosed() && at(0, 1).GroupEyeDigit() == TwoEyes))) {
      stone.Post(stone.IsMovers() ? at(-1, 1) : at(-1, 0), 5, Reason{660});
    }
  });
}

}  // namespace marlowin::laterules
