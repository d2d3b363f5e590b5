#include "engine/rules2to4/three_liberty_blocks.h"

#include "engine/reading/neighbours.h"
#include "engine/reading/sequences.h"

namespace marlowin::rules2to4 {
namespace {

// With two points shut, the attacker can take the chain's last liberty, and running there is of
// little help.
bool ReadRemainingLiberty(const Anchor& anchor, Cell first, Cell second) {
  const Point last = anchor.At(FindFirstLiberty(anchor.State(), anchor, {first, second}));
  return last.LibertiesIfOther() > 1 && last.LibertiesIfOwn() < 4;
}

// A cut next to `stone` would put a diagonal friend in atari.
bool HasTwoLibertyDiagonalNeighbour(const Shape& stone) {
  return stone.AnyMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at(1, 0).IsFree() && at(1, -1).IsOwn(libs == 2);
  });
}

// A free liberty of the chain besides `spare`, provided that it gains on neither of the two.
Cell FindShortLibertyOfChain(const Point& stone, Cell spare) {
  const auto [first, second] = FindTwoLiberties(stone.State(), stone, {spare});
  const std::array liberties = {stone.At(first), stone.At(second)};
  if (AnyOf(liberties, [](const Point& point) { return point.LibertiesIfOwn() > 3; })) {
    return NoPoint;
  }
  return FirstOf(liberties, [](const Point& point) { return point.IsFree(); });
}

}  // namespace

// The anchor extends along the stones that touch it, towards a friend, before a hane there makes
// the cut behind it work.
//     . . O
//   . @ *
//   O X X
void ExtendAlongContact(const Anchor& anchor) {
  for (const Shape at : anchor.Copies(I, H, V, R2, D, R3, R1, A)) {
    if (at.AreFree({{1, 0}, {-1, 0}}) && at.AreEmpty({{0, -1}, {1, -1}}) &&
        at(0, 1).IsSteadyOther() && at(1, 1).IsOther() && at(-1, 1).IsOwn(libs == 3) &&
        at(2, -1).IsSoundOwn() && IsRealThreat(anchor, at(-1, 0))) {
      anchor.Post(at(1, 0), 3, Reason{330});
    }
  }
}

// One more stone would net the chain's head.
//     *
//   @ . X
//     X
void GuardAgainstNet(const Anchor& anchor) {
  if (!anchor.HasOnlyKoToCapture()) return;

  const auto lacksOneStone = [](const Shape& at) {
    const Point flank = at(1, 1);
    return at(1, -1).IsFree() && flank.IsOther() && (flank.Liberties() > 2 || flank.Size() == 1);
  };
  const auto holdsFront = [](const Shape& at) {
    const Point front = at(2, 0);
    return front.IsOther(libs > 2) ||
           (front.IsOther(libs == 2) && front.LibertyBesides(at(1, 0)).LibertiesIfOwn() < 2);
  };
  for (const Shape head : anchor.Copies(I, H, D, R3)) {
    if (!head(1, 0).IsFree() || !holdsFront(head)) continue;

    const Shape at = lacksOneStone(head) ? head : head.FlipY();
    const Point net = at(1, -1);
    if (lacksOneStone(at) && HasNoNeighbourOfColour(anchor.State(), anchor.Other(), net) &&
        IsRealThreat(anchor, net) && ReadRemainingLiberty(anchor, net, at(1, 0))) {
      anchor.Post(net, anchor.Size() + 5, Reason{328});
    }
  }
}

// A hane on a stone of the first three lines, where it catches the stone or prepares a cut.
//   . . .
//   @ * .
//   X
void HaneOnLowStone(const Anchor& anchor) {
  if (!anchor.IsOpponents() || anchor.Line() > 3) return;

  const auto fits = [](const Shape& at) {
    return at(1, 0).IsFree() && at.AreEmpty({{2, 0}, {0, -1}, {1, -1}, {2, -1}}) &&
           at(0, 1).IsOther(libs > 2) && !at(0, -2).IsOwn() && !at(-1, -1).IsOwn();
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    if (at(1, 0).LibertiesIfOther() > 2 &&
        (HasTwoLibertyDiagonalNeighbour(anchor) ||
         IsChainCapturedAfterBlock(anchor.State(), anchor.Own(), anchor, at(1, 0)))) {
      anchor.Post(at(1, 0), anchor.Size() + 2, Reason{305});
      return;
    }
  }
}

// A group short of eyes has a lost stone in its eye space, and no liberties to spare. It closes in
// on the stone; the attacker fills a liberty from outside.
//     X
//   @ *
void FinishLostStoneInEyeSpace(const Anchor& anchor) {
  if (EyeDigit(anchor.GroupMarkSnapshot()) >= EyeAndAHalf) return;

  const auto isInEyeSpace = [](const Point& point) {
    return point.IsEmpty() && point.EyeRegion() != NoEyeRegion;
  };
  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [&](const Shape& at) {
    return at(1, 0).IsEmpty() && at(1, -1).IsOther() && at(1, -1).Status() == JudgedLost &&
           (isInEyeSpace(at(2, -1)) || isInEyeSpace(at(1, -2)));
  });
  if (!match) return;

  const Shape& at = *match;
  if (const Cell outside = FindShortLibertyOfChain(anchor, at(1, 0)); outside != NoPoint) {
    anchor.Post(anchor.IsMovers() ? at(1, 0) : outside, anchor.Size() + at(1, -1).Size(),
                Reason{306});
  }
}

}  // namespace marlowin::rules2to4
