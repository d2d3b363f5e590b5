#include "engine/rules2to4/two_liberty_edge.h"

namespace marlowin::rules2to4 {
namespace {

// The chain touches no troubled enemy that is short of liberties, or just one on the first line.
bool ChainHasOneEyeNeighbour(const Point& stone) {
  int contacts = 0;
  return !ChainTouches(stone, [&](const Point& next) {
    return next.IsOther(libs < 3) && next.IsTroubled() && (next.Line() != 1 || ++contacts > 1);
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

// A dead chain in atari on the edge cannot be left there: the anchor's other liberty is a
// self-atari.
//   | . O
//   | * @ X
//   | X X
//   |   X
void CaptureEdgeChainInTime(const Anchor& anchor) {
  const auto fits = [](const Shape& at) {
    const Point beyond = at(-1, -2);
    return at.X() == SecondLine && at.AreEmpty({{-1, 0}, {-1, -1}}) && at(1, 0).IsOther(libs > 1) &&
           at(0, -1).IsOwn() && at(0, 1).InAtari() && at(0, 1).IsDead() &&
           at.AreOther({{0, 2}, {-1, 1}}) && !beyond.IsOther(libs == 1) &&
           !(beyond.IsOther(libs == 2) && beyond.Size() > 1) && at(-1, -1).LibertiesIfOwn() == 1;
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(at(-1, 0), 7, Reason{255});
  }
}

// The outer stone of a second-line tiger's mouth descends, or is put in atari from below.
//   |   O
//   | . . O
//   | * @
//   | . X
void DescendFromTigersMouth(const Anchor& anchor) {
  if (anchor.Size() != 1) return;

  const auto fits = [](const Shape& at) {
    const Point contact = at(0, 1);
    return at.X() == SecondLine && at(-1, 0).IsFree() &&
           at.AreEmpty({{-1, -1}, {-1, 1}, {0, -1}}) && at.AreOwn({{1, -1}, {0, -2}}) &&
           contact.IsOther() && (contact.IsActive() || (at.IsOpponents() && contact.IsDeadGroup()));
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(at(-1, 0), 3, Reason{242});
  }
}

// A second-line stone holds a troubled enemy in. It cannot be cut from above, only from behind.
//   | . * @
//   | . O .
//   | . X
void BackUpSecondLineBlock(const Anchor& anchor) {
  const auto fits = [](const Shape& at) {
    return at.X() == ThirdLine && at(-1, 0).IsFree() && !at(-1, 0).IsTerritory() &&
           at.AreEmpty({{-2, 0}, {-2, -1}, {-2, 1}, {0, 1}, {-2, 2}}) && at(-1, 1).IsOwn() &&
           at(-1, 2).IsOther(libs > 1) && at(-1, 2).IsTroubled() &&
           (at(0, 1).Mark() >= SelfAtariPoint || at(0, 1).LibertiesIfOther() < 2);
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(at(-1, 0), at(-1, 2).Size(), Reason{206});
  }
}

// An atari on a fourth-line stone would also hem in the four-liberty chain below it.
//   |   O O
//   | . . * @
//   | . . . .
void ConnectDownToThirdLine(const Anchor& anchor) {
  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.X() == FourthLine && at(-1, 0).IsFree() && at(-1, -1).IsOwn(libs == 4) &&
           at(-2, -1).IsOwn() && !at(-2, -2).IsTerritory() &&
           at.AreEmpty({{-2, 0}, {-3, 0}, {0, 1}, {-1, 1}, {-2, 1}, {-3, 1}});
  });
  if (!match) return;

  const Shape& at = *match;
  if (ChainHasOneEyeNeighbour(at(-1, -1))) anchor.Post(at(-1, 0), at(-1, -1).Size(), Reason{216});
}

// A second-line hane under a strong stone: the attacker cuts at a, the defender hangs at b.
//   |   b
//   | . a O
//   | . @ X
void GuardSecondLineHane(const Anchor& anchor) {
  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (at.X() == SecondLine && at.AreEmpty({{-1, 0}, {-1, -1}}) && at(1, 0).IsOther() &&
        (at(1, 0).IsSound() || at(1, 0).Liberties() > 4) && at.AreFree({{0, -1}, {0, -2}}) &&
        at(1, -1).IsOwn() && at(0, -2).LibertiesIfOther() > 3) {
      anchor.Post(anchor.IsMovers() ? at(0, -2) : at(0, -1), 5, Reason{230});
    }
  }
}

// Two second-line stones link up beneath a wedge at b, unless the attacker first plays a.
//   | . O
//   | b X
//   | a @
void ConnectUnderWedge(const Anchor& anchor) {
  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (at.X() == SecondLine && at.AreFree({{-1, 0}, {-1, -1}, {-1, 1}}) &&
        at(0, -1).IsSoundOther() && at(-1, -2).IsEmpty() && at(0, -2).IsOwn(libs > 1)) {
      anchor.Post(anchor.IsMovers() ? at(-1, -1) : at(-1, 0), 3, Reason{231});
    }
  }
}

// A lost third-line chain could still make trouble on the edge: the atari from below ends that.
//   |   .
//   | . * @
//   | . . X
//   | . .
void AtariLostChainFromBelow(const Anchor& anchor) {
  if (!anchor.IsOpponents() || anchor.Status() != JudgedLost) return;

  const auto fits = [](const Shape& at) {
    return at.X() == ThirdLine && at(-1, 0).IsFree() && at(0, 1).IsOther(libs == 3) &&
           at.AreEmpty({{-2, 0}, {-1, -1}, {-1, 1}, {-2, 1}, {-1, 2}, {-2, 2}}) &&
           at(-1, -1).LibertiesIfOwn() > 2;
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(at(-1, 0), 10, Reason{226});
  }
}

// A chain that reaches the edge jumps to b, and so to its friend; the attacker stops it at a.
//   | O @
//   | . . X
//   | b a
//   |   O
void BridgeAlongEdge(const Anchor& anchor) {
  const auto fits = [](const Shape& at) {
    return at.X() == SecondLine && at(-1, 0).IsOwn() && at.AreEmpty({{0, 1}, {-1, 1}}) &&
           at.AreFree({{0, 2}, {-1, 2}}) && at(1, 1).IsSoundOther(libs > 2) &&
           at(0, 3).IsSoundOwn() && !at(-1, 3).IsOther() &&
           (at(1, 2).IsEmpty() || at(1, 2).IsOther(libs < 4));
  };
  const auto matches = anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits);
  if (matches.empty()) return;

  const Shape& at = matches.back();
  anchor.Post(anchor.IsMovers() ? at(-1, 2) : at(0, 2), anchor.Stake(), Reason{217});
}

// A first-line stone crawls to a friend at b. The attacker parts them at a if it has room there.
//   -----------
//   . . @ b .
//   . . X . a O
//     .   X
void LinkFirstLineStone(const Anchor& anchor) {
  if (!anchor.IsMovers() && anchor.State().MoveCount <= 5) return;

  for (const Shape at : anchor.Copies(I, H, V, R2, D, R3, R1, A)) {
    if (at.Y() == FirstLine && at.AreFree({{1, 0}, {-1, 0}, {-2, 1}, {2, 1}}) &&
        at.AreEmpty({{2, 0}, {-2, 0}, {-1, 1}, {1, 1}, {-1, 2}}) && at(0, 1).IsSoundOther() &&
        at(3, 1).IsSoundOwn(libs > 2) && at(1, 2).IsOther() && !at(3, 0).IsOther()) {
      const bool canPart = anchor.IsOpponents() && at(2, 1).LibertiesIfOther() > 3;
      anchor.Post(canPart ? at(2, 1) : at(1, 0), 3, Reason{232});
    }
  }
}

}  // namespace marlowin::rules2to4
