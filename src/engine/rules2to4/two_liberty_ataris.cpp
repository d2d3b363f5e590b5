#include "engine/rules2to4/two_liberty_ataris.h"

#include "engine/reading/capture.h"
#include "engine/reading/chain_relations.h"
#include "engine/reading/trial.h"

namespace marlowin::rules2to4 {
namespace {

// The open liberty of a chain whose other one runs into an enemy stone, and which has only a dead
// stone to take.
//   X
//   . .
//   @ *
//   X .
Cell FindAtariBesideDeadStone(const Anchor& anchor) {
  const auto isOpen = [](const Shape& at) {
    return at(1, 0).IsFree() && at.AreEmpty({{1, -1}, {1, 1}}) && !at(2, 0).IsOwn();
  };
  const auto isShutIn = [](const Shape& at) {
    return at(0, -1).IsEmpty() && at(0, -2).IsSoundOther() && at(0, 1).IsOther(libs == 1) &&
           at(0, 1).IsDead() && at(0, 1).Size() == 1;
  };
  for (const Shape at : anchor.FirstMatches({{I, H}, {D, R3}}, isOpen)) {
    if (isShutIn(at) || isShutIn(at.FlipY())) return at(1, 0);
  }
  return NoPoint;
}

// The outside liberty of a chain whose other one is an eye.
Cell FindAtariOppositeEye(const Anchor& anchor) {
  const auto isPressed = [](const Shape& at) { return at(1, 1).IsEmpty() && at(0, 1).IsOther(); };
  const auto at = anchor.FirstMatch({I, H, D, R3}, [&](const Shape& copy) {
    return copy(1, 0).IsFree() && copy(-1, 0).Mark() == IllegalPoint && copy(2, 0).IsSoundOther() &&
           (isPressed(copy) || isPressed(copy.FlipY()));
  });
  if (!at || FindCapturableNeighbour(anchor.State(), anchor.Other(), anchor.Chain()) != 0) {
    return NoPoint;
  }
  return (*at)(1, 0);
}

// The anchor extends at (0, 1) and the enemy wedges at (0, -1). An attack from behind then catches
// one of the two chains that flank the anchor; each is tried from the opposite diagonal.
bool ReadEitherSideCapture(GameState& state, const Shape& at) {
  const auto hasRoom = [&](Cell point) {
    return CountLibertiesIfPlayedWithCaptures(state, at.Own(), point) > 2;
  };
  if (!hasRoom(at(0, 1))) return false;

  FixedList<Shape, 2> sides;
  for (const Shape side : {at, at.FlipX()}) {
    if (hasRoom(side(-1, -1))) sides.push_back(side);
  }
  if (AnyOf(sides, [](const Shape& side) { return side(1, 0).Liberties() == 2; })) return true;

  const TrialStone extension(state, at.Own(), at(0, 1));
  const TrialStone wedge(state, at.Other(), at(0, -1));
  return AnyOf(sides, [&](const Shape& side) {
    if (side(1, 0).Liberties() != 3) return false;
    const TrialStone attack(state, at.Own(), side(-1, -1));
    return IsChainCapturedAfterMove(state, at.Other(), side(1, 0));
  });
}

// A hane that gives atari, with a wall of friends behind it.
//   . * X
//   . . @
//   O O
Cell FindBackedAtari(const Anchor& anchor) {
  return anchor.FirstFound({I, D, V, R3, H, R1, R2, A}, [](const Shape& at) -> Cell {
    const bool fits = at(-1, -1).IsFree() && at(0, -1).IsSoundOther(libs == 2) &&
                      at.AreEmpty({{-1, 0}, {-2, 0}, {-2, -1}}) && at.AreOwn({{-1, 1}, {-2, 1}});
    return fits ? at(-1, -1) : NoPoint;
  });
}

// An extension from between two chains, one of which cannot then be saved.
//     O
//   . . .
//   X @ X
//     *
Cell FindSplittingExtension(const Anchor& anchor) {
  const auto at = anchor.FirstMatch({I, V, D, R1}, [](const Shape& copy) {
    return copy.AreOther({{1, 0}, {-1, 0}}) && copy(1, 0).IsActive() && copy(-1, 0).IsActive() &&
           copy.AreEmpty({{-1, -1}, {1, -1}}) && copy(0, -2).IsOwn() && copy(0, -2).IsActive() &&
           copy.AreFree({{0, 1}, {0, -1}});
  });
  return at && ReadEitherSideCapture(anchor.State(), *at) ? (*at)(0, 1) : NoPoint;
}

}  // namespace

// A chain of three or more stones is put in atari from the side on which it could run.
void AtariLargeChainFromOutside(const Anchor& anchor) {
  if (!anchor.IsOpponents() || anchor.Size() <= 2) return;

  Cell atari = FindAtariBesideDeadStone(anchor);
  if (atari == NoPoint) atari = FindAtariOppositeEye(anchor);
  if (atari != NoPoint) anchor.Post(atari, 2, Reason{225});
}

// An atari that keeps the anchor from a friend: from a troubled one behind the cutting stone, or
// from one that lies ahead of it.
//     .             .
//   @ * .         . . O
//   X .           @ *
//   O .
void AtariToKeepStonesApart(const Anchor& anchor) {
  if (!anchor.IsOpponents()) return;

  const auto hasFriendBehindCut = [](const Shape& at) {
    return at(1, 0).IsFree() && at.AreEmpty({{1, -1}, {1, 1}, {1, 2}}) &&
           (at(2, 0).IsEmpty() || at(2, 0).IsOffBoard()) && at(0, 1).IsOther(libs > 1) &&
           at(0, 2).IsOwn() && at(0, 2).IsTroubled();
  };
  const auto hasFriendAhead = [](const Shape& at) {
    return at(1, 0).IsFree() && !at(2, 0).IsOther() && at.AreEmpty({{0, -1}, {1, -1}}) &&
           !at(0, -2).IsOwn() && !at(2, -2).IsOwn() && !at(1, -2).IsOwn() &&
           (at(2, -1).IsOwn() || at(3, 0).IsOwn()) && !at(1, 1).IsOwn() && !at(0, 1).InAtari();
  };
  auto at = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, hasFriendBehindCut);
  if (!at) at = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, hasFriendAhead);
  if (at) anchor.Post((*at)(1, 0), 5, Reason{210});
}

// The attacker cannot play inside the bend of a chain, so it gives atari at its head.
//   O @ *
//   O .
void AtariHeadOfBentChain(const Anchor& anchor) {
  if (!anchor.IsOpponents() || anchor.HasAtariNeighbour()) return;

  const auto fits = [](const Shape& at) {
    return at(1, 0).IsFree() && at.AreOwn({{-1, 0}, {-1, 1}}) && at(0, 1).IsEmpty() &&
           !at(0, 1).IsFree() && !at(0, 2).IsOther();
  };
  if (const auto at = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, fits)) {
    anchor.Post((*at)(1, 0), anchor.Size(), Reason{211});
  }
}

// The anchor's side strikes first at a neighbour that is as short of liberties as it is.
void CounterAttackNeighbour(const Anchor& anchor) {
  if (!anchor.IsMovers()) return;

  Cell attack = FindBackedAtari(anchor);
  if (attack == NoPoint) attack = FindSplittingExtension(anchor);
  if (attack != NoPoint) anchor.Post(attack, anchor.Size() + 2, Reason{218});
}

}  // namespace marlowin::rules2to4
