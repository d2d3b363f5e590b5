#include "engine/laterules/escapes.h"

#include "engine/laterules/key_point_tests.h"
#include "engine/reading/neighbours.h"
#include "engine/shapes/ratings.h"

namespace marlowin::laterules {
namespace {

// A stone of another group of the anchor's side that also has just one eye.
bool IsOneEyedPartner(const Anchor& anchor, const Point& stone) {
  return stone.IsOwn() && stone.Status() != anchor.Status() && IsShutInWithOneEye(stone);
}

// In a two-point jump towards (3, 0): the point `near` steps away has an opposing stone beside it,
// and a cut on the other point would be short of liberties.
bool HoldsJumpFrom(const Shape& at, int near) {
  const int far = 3 - near;
  return !at(far, -1).IsStone() && !at(far, 1).IsStone() && at.AnyOther({{near, -1}, {near, 1}}) &&
         at(far, 0).LibertiesIfOther() < 3;
}

bool AreAllNeighboursEmpty(const Point& point) {
  return CountEmptyNeighbours(point.State(), point) == 4;
}

// A stone of the point's own side touches it, or is a clear jump away.
bool HasColourWithinReach(const Shape& point) {
  const auto isOwn = [](const Point& stone) { return stone.IsOwn(); };
  return FindAround(point, isOwn) != NoPoint || FindJump(point, isOwn) != NoPoint;
}

// The anchor's group touches no two-liberty chain that is under attack.
bool IsGroupApartFromMinusTwo(const Anchor& anchor) {
  return NoneOf(StonesNewestFirst(anchor.State()), [&](Cell stone) {
    return anchor.At(stone).Status() == anchor.Status() &&
           AnyOf(anchor.At(stone).Neighbours(),
                 [](const Point& neighbour) { return neighbour.Status() == UnderAttack; });
  });
}

// The group's opening in the direction of (1, 0), up to three steps away. The opponent blocks a
// jump from the side, opposite a stone that it has there.
Cell FindOpeningAhead(const Shape& at) {
  const auto isOpening = IsFreeKey(key::Opening(at.Own()));
  if (!at(1, 0).IsFree()) return NoPoint;
  if (isOpening(at(1, 0))) return at(1, 0);

  if (isOpening(at(2, 0)) && at(3, 0).IsEmpty() && !at.AnyOwn({{1, -1}, {1, 1}, {2, -1}, {2, 1}})) {
    if (at.IsOpponents() && AreStoneAndSpace(at.Other(), at(2, -1), at(2, 1))) {
      const Point block = at(2, -1).IsEmpty() ? at(2, -1) : at(2, 1);
      return block.IsFree() ? block : NoPoint;
    }
    return EdgeDistance(at.Y()) > 2 ? at(2, 0) : NoPoint;
  }
  return isOpening(at(3, 0)) && at.AreEmpty({{1, -1}, {1, 1}, {2, 0}, {4, 0}}) ? at(3, 0) : NoPoint;
}

// The group's opening past a stone that caps it: on the diagonal, or a knight's move away.
Cell FindOpeningPastCap(const Shape& at) {
  const auto isOpening = IsFreeKey(key::Opening(at.Own()));
  if (!at(-1, -1).IsFree() || !at.AreEmpty({{-1, 0}, {0, -1}}) || at.X() <= ThirdLine ||
      at.Y() <= ThirdLine || !at.AnyOther({{-2, 0}, {0, -2}})) {
    return NoPoint;
  }
  if (isOpening(at(-1, -1))) return at(-1, -1);
  return FirstOf(std::array{at(-2, -1), at(-1, -2)}, [&](const Point& point) {
    return isOpening(point) && AreAllNeighboursEmpty(point);
  });
}

}  // namespace

// A weak group jumps into the gap of a thin wall that has lost stones behind it.
//   . X X O
//   @ . * .
//   . . X .
//   . O . .
void JumpThroughGap(const Anchor& anchor) {
  if (!HasProspects(anchor) || !anchor.IsMovers()) return;

  const auto fits = [](const Shape& at) {
    return at(1, -1).IsSoundOther(libs == 3) && at.AreOther({{2, -1}, {2, 1}}) &&
           at(2, 0).IsFree() && at.AreEmpty({{1, 0}, {3, 0}, {0, 1}, {1, 1}}) &&
           at(1, 2).IsOwn(libs > 1) && at(3, -1).Status() < GivenUp;
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(at(2, 0), anchor.GroupSize(), Reason{605});
  }
}

// A weak group passes under one opposing stone, to a friend on the third line.
//   -------
//   . . . .
//   @ * * .
//   . X . O
void LinkUnderThirdLineStone(const Anchor& anchor) {
  if (!LacksEyes(anchor) || anchor.Liberties() <= 2) return;

  const auto fits = [](const Shape& at) {
    return at.Y() == SecondLine && at(1, 1).IsSoundOther() && at(3, 1).IsSoundOwn() &&
           at.AreFree({{1, 0}, {2, 0}}) && at.AreEmpty({{3, 0}, {2, -1}, {2, 1}}) &&
           !at(0, -1).IsOther();
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    const bool jumps = !at(0, -1).IsEmpty() && at(1, 1).Liberties() > 3;
    anchor.Post(jumps ? at(2, 0) : at(1, 0), anchor.GroupSize(), Reason{651});
  }
}

// A weak group wedges into the jump of its attacker, with atari.
//   @ X .
//   . * .
//   . X .
void WedgeWithAtari(const Anchor& anchor) {
  if (!HasProspects(anchor) || !anchor.IsMovers()) return;

  const auto match = anchor.FirstMatch({I, D, V, R3, H, R1, R2, A}, [](const Shape& at) {
    return at(1, 0).IsOther(libs == 2) && at(1, 0).IsHemmedIn() && at(1, 1).IsFree() &&
           at.AreEmpty({{0, 1}, {2, 0}, {2, 1}}) && at(1, 2).IsOther() &&
           !at.AreOther({{3, 1}, {2, 2}});
  });
  if (match) anchor.Post((*match)(1, 1), anchor.GroupSize(), Reason{606});
}

// Two groups of one eye each live by joining, across two points or one.
void JoinOneEyedGroups(const Anchor& anchor, ServedGroups& served) {
  if (!anchor.IsDeadGroup() || !IsShutInWithOneEye(anchor)) return;

  const auto isPartner = [&](const Point& stone) { return IsOneEyedPartner(anchor, stone); };
  const auto acrossTwoPoints = [&](const Shape& at) -> Cell {
    if (!at.AreFree({{1, 0}, {2, 0}}) || !isPartner(at(3, 0))) return NoPoint;
    if (HoldsJumpFrom(at, 1)) return at(1, 0);
    return HoldsJumpFrom(at, 2) ? at(2, 0) : NoPoint;
  };
  const auto isGap = [&](const Point& point) {
    return IsFreeKey(key::SideMark(anchor.Own()))(point) && AnyOf(point.Neighbours(), isPartner);
  };
  const Cell link = anchor.LastFound({I, H, D, R3}, acrossTwoPoints);
  served.Serve(anchor, link != NoPoint ? link : FindNeighbour(anchor, isGap), Reason{661});
}

// Two dead groups, each with some eye shape, are a jump apart. They may still get another move.
void JoinDeadGroups(const Anchor& anchor, const ServedGroups&) {
  const auto isDeadWithEyeShape = [](const Point& stone) {
    return stone.IsDeadGroup() && stone.GroupEyeDigit() != NoEye;
  };
  if (!isDeadWithEyeShape(anchor)) return;

  const auto match = anchor.FirstMatch({I, H, D, R3}, [&](const Shape& at) {
    return at(1, 0).IsFree() && at(2, 0).IsOwn() && at(2, 0).Status() != anchor.Status() &&
           isDeadWithEyeShape(at(2, 0));
  });
  if (match) anchor.Post((*match)(1, 0), anchor.GroupSize(), Reason{607});
}

// The nearest point at which groups of both sides get out. If it may not be played, no other is.
void TakeSharedOpening(const Anchor& anchor, ServedGroups& served) {
  if (!HasProspects(anchor)) return;

  const auto isOpening = HasKey(key::SharedOpening);
  Cell opening = FindAround(anchor, isOpening);
  if (opening == NoPoint) {
    opening = anchor.FirstFound({I, H, D, R3},
                                [&](const Shape& at) { return FindTwoStepsAhead(at, isOpening); });
  }
  if (anchor.At(opening).IsFree()) served.Serve(anchor, opening, Reason{613}, 2);
}

// Late in the game a weak group runs for the centre through its own opening, or is shut in there.
void TakeOwnOpening(const Anchor& anchor, ServedGroups& served) {
  if (!HasProspects(anchor)) return;

  Cell cell = anchor.LastFound({I, V, H, R2}, FindOpeningPastCap);
  if (cell == NoPoint) cell = anchor.LastFound({I, H, D, R3}, FindOpeningAhead);

  const Shape opening = anchor.From(cell);
  if (cell == NoPoint || opening.IsTerritory()) return;
  if (anchor.IsMovers() ? opening.Line() > 3
                        : HasColourWithinReach(opening) && IsGroupApartFromMinusTwo(anchor)) {
    served.Serve(anchor, opening, Reason{614});
  }
}

// A two-liberty chain of a group that needs its second eye extends towards open space.
//   X . .
//   @ * .
//   . . .
void ExtendShortChain(const Anchor& anchor) {
  if (!NeedsSecondEye(anchor) || anchor.Liberties() != 2 || anchor.Line() <= 2) return;

  const auto fits = [](const Shape& at) {
    return at(1, 0).IsFree() && at.AreEmpty({{0, 1}, {1, 1}}) && at(0, -1).IsOther() &&
           !at.AnyOther({{2, 1}, {0, 2}, {1, 2}, {-1, 1}}) &&
           (at.AreEmpty({{1, -1}, {2, 0}}) || AreStoneAndSpace(at.Other(), at(1, -1), at(2, 0)));
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(at(1, 0), anchor.GroupSize(), Reason{619});
  }
}

}  // namespace marlowin::laterules
