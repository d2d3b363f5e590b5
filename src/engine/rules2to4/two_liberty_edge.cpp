#include "engine/rules2to4/two_liberty_edge.h"

#include "engine/reading/sequences.h"

namespace marlowin::rules2to4 {
namespace {

// A third-line stone has a friend beneath it, and the side next to the pair is open.
bool IsOpenThirdLineSide(const Point& stone) {
  return Shape(stone).AnyMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.X() == ThirdLine && at(-1, 0).IsOwn() &&
           at.AreEmpty({{0, 1}, {0, 2}, {-1, 1}, {-2, 1}, {-1, 2}});
  });
}

}  // namespace

// A second-line chain under attack descends to the edge, where the two stones that hem it in are
// as short of liberties as it is.
void DescendInEdgeRace(const Anchor& anchor) {
  if (anchor.Status() != UnderAttack || !anchor.IsMovers()) return;

  const auto fits = [](const Shape& at) {
    const Point pair = at(0, 1);
    return at.X() == SecondLine && at(-1, 0).IsFree() && at.AreEmpty({{-1, -1}, {-1, 1}}) &&
           at(1, 0).IsSteadyOther() && pair.IsOther(libs == 2) && pair.Size() == 2 &&
           pair.Status() == Settled && at(0, 2).IsOther() && at(1, 1).IsOwn() &&
           at(1, 1).IsDeadGroup() && at(1, 1).GroupEyeDigit() == OneEye &&
           at(-1, -2).IsOther(libs > 2) && at(0, -1).IsOwn() && at(-1, 2).IsEmpty() &&
           (at(-1, 3).IsOffBoard() || at(-1, 3).IsOwn(libs > 2));
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(at(-1, 0), 5, Reason{257});
  }
}

// A third-line stone, pressed from the centre and from one side, extends the other way.
//   | . . X O
//   | . . @ X
//   | . . * .
void ExtendPressedStone(const Anchor& anchor) {
  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (at.X() == ThirdLine &&
        at.AreEmpty({{-1, 0}, {-2, 0}, {-1, -1}, {-1, 1}, {-2, -1}, {-2, 1}}) &&
        at(1, 0).IsOther(libs > 1) && at(0, -1).IsOther(libs > 1) && at(0, 1).IsFree() &&
        at.AreEmpty({{1, 1}, {0, 2}, {1, 2}, {-1, 2}}) && at(1, -1).IsSteadyOwn()) {
      anchor.Post(at(0, 1), 7, Reason{254});
    }
  }
}

// One extension of the cutting stone would catch both the anchor and the chain diagonal to it. The
// defender lengthens its chain in time; the attacker extends.
void CoverTwoShortChains(const Anchor& anchor) {
  const auto losesChain = [&](const Shape& at, Cell stone) {
    return IsChainCapturedAfterOpponentStone(anchor.State(), at.Own(), at(2, 0), stone);
  };
  const auto fits = [&](const Shape& at) {
    const Point partner = at(1, 1);
    return at(1, 0).IsOther() && at(2, 0).IsFree() && at(3, 0).IsEmpty() && at(0, -1).IsOwn() &&
           at(0, -2).IsFree() && partner.IsSoundOwn() &&
           (partner.Liberties() == 2 ||
            (partner.Liberties() == 3 && (at(2, 1).IsOwn() || IsOpenThirdLineSide(partner)))) &&
           at.AreEmpty({{1, -1}, {2, -1}}) && at(0, 1).IsOther() &&
           (at(0, 1).Liberties() > 2 || at(0, 1).IsSound()) && losesChain(at, partner);
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    if (losesChain(at, anchor)) {
      anchor.Post(anchor.IsMovers() ? at(0, -2) : at(2, 0), 5, Reason{253});
    }
  }
}

}  // namespace marlowin::rules2to4
