#include "engine/groupshapes/eye_defence.h"

#include "engine/reading/capture.h"
#include "engine/reading/neighbours.h"
#include "engine/reading/sequences.h"

namespace marlowin::groupshapes {
namespace {

bool IsOwnEyeSpace(const Point& point) { return point.EyeOwner() == point.Own(); }

bool IsOwnSmallEye(const Point& point) { return IsOwnEyeSpace(point) && point.EyeSizeDigit() < 4; }

bool IsOwnKoStone(const Point& point) { return point.IsOwn() && point.IsKoStone(); }

// Taking it makes an eye.
bool IsWeakLoneStone(const Point& point) { return point.IsWeak() && point.Size() == 1; }

bool IsDeadWithOneEye(const Point& stone) {
  return stone.IsDeadGroup() && stone.GroupEyeDigit() == OneEye;
}

// An opposing stone whose status is still its group's mark, and no verdict.
bool IsUndecidedOther(const Point& stone, LibertyRange range) {
  return stone.IsOther(range) && stone.Status() >= GroupIdStep;
}

bool HasBareLife(const Point& stone) {
  return stone.GroupEyeDigit() == TwoEyes || stone.GroupEyeDigit() == ManyEyes;
}

bool HasSecondEyeAtStake(const Point& stone) {
  return stone.IsHemmedIn() &&
         (stone.GroupEyeDigit() == EyeAndAHalf || stone.GroupEyeDigit() == TwoEyes);
}

// The opponent can cut at (0, 1), with the help of a strong stone or by taking a ko behind it.
bool CanBeCutFromAbove(const Anchor& anchor, const Shape& at) {
  const Point behind = at(0, 2);
  if (behind.IsOwn()) return behind.IsKoStone();
  return behind.IsOther(libs > 2) &&
         (behind.Liberties() > 4 || !IsCapturedAfterPlay(anchor.State(), at.Other(), at(0, 1)));
}

// The gap in the wall of a five-point eye through which the opponent can give atari.
Cell FindGapInEyeWall(const Shape& at) {
  const auto isOpen = [](const Shape& side) {
    return side(1, 0).IsEmpty() && (IsOwnKoStone(side(1, 1)) || IsOwnKoStone(side(2, 0)) ||
                                    side(1, 0).LibertiesIfOther() > 1);
  };
  const int wallLiberties = at(-1, -1).Liberties();
  if (wallLiberties == 2 && isOpen(at)) return at(1, 0);
  if (wallLiberties == 3 && isOpen(at.FlipX()) && at(-1, 0).LibertiesIfOwn() == 2) return at(-1, 0);
  return NoPoint;
}

}  // namespace

bool IsTriangleSafe(const GameState& state, Colour attacker, const std::array<Cell, 3>& diagonals) {
  const auto count = [&](Colour colour) {
    return CountOf(diagonals, [&](Cell cell) { return state.Board[cell] == colour; });
  };
  const auto isPlayable = [&](Cell cell) {
    return CountLibertiesIfPlayed(state, attacker, cell) > 1;
  };
  if (count(OffBoard) > 0) return false;

  const int held = count(attacker);
  const int defended = count(Other(attacker));
  if (held == 0) return CountOf(diagonals, isPlayable) >= 2;
  if (held > 1 || defended == 0) return false;
  if (defended == 2) return true;

  const Cell open = FirstOf(diagonals, [&](Cell cell) { return IsEmpty(state, cell); });
  return isPlayable(open) ||
         CountLibertiesIfPlayedWithCaptures(state, attacker, FindEmptyNeighbour(state, open)) > 2;
}

// The one-point eye on one side of the anchor can be made false, so the space on its other side has
// to give two.
//   -------------
//   . . . * . O .
//   X O . . @ . O
//   . . * O . O .
void GuardSecondEyeOnEdge(const Anchor& anchor) {
  if (!anchor.IsEnclosed() || !HasBareLife(anchor)) return;

  for (const Shape at : anchor.Copies(I, H, V, R2, D, R3, R1, A)) {
    if (at.Y() == SecondLine && at(1, 0).IsTerritory() && at(-1, 0).IsTerritory() &&
        at(1, 0).EyeSizeDigit() == 1 && at(-1, 0).EyeSizeDigit() < 6 &&
        at.AreEmpty({{0, -1}, {-2, 0}, {-2, -1}, {-3, -1}}) && at.AreFree({{-1, -1}, {-2, 1}}) &&
        !at(-4, -1).IsOwn() && at.AreOwn({{-1, 1}, {1, -1}}) && at(-3, 0).IsSoundOwn() &&
        at(-4, 0).IsOther(libs > 2) && !at.AreOwn({{-2, 2}, {-3, 1}}) &&
        (at(-2, 2).IsStone() || at(-2, 2).LibertiesIfOwn() < 3) &&
        IsTriangleSafe(anchor.State(), at.Other(), {at(0, 1), at(2, -1), at(2, 1)})) {
      const bool widens = anchor.IsMovers() && anchor.GroupEyeDigit() == ManyEyes;
      anchor.Post(widens ? at(-2, 1) : at(-1, -1), 7, Reason{573});
    }
  }
}

// A five-point eye on the side has a gap in its wall and is short of liberties. The defender fills
// the gap; the attacker takes the vital point.
//   | O O .
//   | . O *
//   | * . @
//   | . O X
void MendFivePointEyeOnSide(const Anchor& anchor) {
  if (!anchor.IsEnclosed() || anchor.GroupEyeDigit() != TwoEyes) return;

  const auto fits = [](const Shape& at) {
    const Point gap = at(0, -1);
    return at.X() == ThirdLine && at(0, 1).IsSteadyOther() && at(-2, 0).IsFree() &&
           at.AreEmpty({{-1, 0}, {-2, -1}, {-2, 1}, {0, -1}}) && at.AreOwn({{-1, -1}, {-1, 1}}) &&
           at(-1, 0).IsOwnEyeOfSize(5) &&
           ((at(-1, -1).Liberties() == 3 && at.AreOwn({{-1, -2}, {-2, -2}}) &&
             gap.LibertiesIfOwn() == 2) ||
            (at(-1, 1).Liberties() == 2 && at.AreOwn({{-1, 2}, {-2, 2}}))) &&
           (IsOwnKoStone(at(1, -1)) || gap.LibertiesIfOther() > 1);
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(anchor.IsMovers() ? at(0, -1) : at(-2, 0), 5, Reason{571});
  }
}

// The same weakness in a five-point eye that bends away from the anchor.
//   . O O .
//   O . . *
//   O . O .
//   X @ * .
void MendFivePointEyeWall(const Anchor& anchor) {
  if (!anchor.IsEnclosed() || anchor.GroupEyeDigit() != TwoEyes) return;

  const auto fits = [](const Shape& at) {
    return at(0, -1).IsOwnEyeOfSize(5) && (at(1, 0).IsSteadyOther() || at(-1, 0).IsSteadyOther()) &&
           at.AreEmpty({{0, -1}, {0, -2}, {1, -2}}) && at(2, -2).IsFree() &&
           at.AreOwn({{-1, -1}, {1, -1}, {-1, -2}}) &&
           (at(0, -3).IsOffBoard() || at.AreOwn({{0, -3}, {1, -3}})) &&
           FindGapInEyeWall(at) != NoPoint;
  };
  for (const Shape at : anchor.FirstMatches({{I, H}, {V, R2}, {D, R3}, {R1, A}}, fits)) {
    anchor.Post(anchor.IsMovers() ? FindGapInEyeWall(at) : at(2, -2), 5, Reason{571});
  }
}

// A two-liberty chain counts on a prisoner for an eye, but the opponent can push in beside it.
//   . X .
//   O @ X
//   . * O
//   . O .
void SaveEyeBesidePrisoner(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !HasBareLife(anchor)) return;
  if (!anchor.IsHemmedIn() && anchor.Status() != UnderAttack) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at(1, 0).InAtari() && at(-1, 0).IsOwn() && at.AreEmpty({{0, 1}, {-1, 1}}) &&
           at(0, -1).IsOther(libs > 1) && at(1, 1).IsOwnOrEdge() && at(0, 2).IsOwnOrEdge();
  });
  if (!match) return;

  const Shape& at = *match;
  const Point prisoner = at(1, 0);
  if (prisoner.IsDead() && prisoner.Size() < 3 && prisoner.AtariLiberty() != NoPoint &&
      at(-1, 1).LibertiesIfOwn() == 1 && at(-1, 1).LibertiesIfOther() > 2) {
    const bool captures = anchor.IsMovers() && at(0, 1).LibertiesIfOwn() == 2;
    anchor.Post(captures ? prisoner.AtariLiberty() : at(0, 1), 7, Reason{570});
  }
}

// An edge stone parts two small eyes, and both are lost if it is cut off.
//   -----
//   . @ .
//   O * O
//   . X .
void ConnectEdgeStoneBetweenEyes(const Anchor& anchor) {
  if (!HasSecondEyeAtStake(anchor)) return;

  const auto isEye = [](const Shape& side) {
    return side(1, 0).IsEmpty() && (IsOwnSmallEye(side(1, 0)) || IsWeakLoneStone(side(2, 0)));
  };
  const auto match = anchor.FirstMatch({I, V, D, R1}, [&](const Shape& at) {
    return at.Y() == FirstLine && isEye(at) && isEye(at.FlipX()) && at(0, 1).IsFree() &&
           at.AreOwn({{-1, 1}, {1, 1}}) && CanBeCutFromAbove(anchor, at);
  });
  if (match) anchor.Post((*match)(0, 1), 7, Reason{569});
}

// The same away from the edge, where the opponent already holds a diagonal of each eye.
//   O . @ . O
//   X O * O X
//   . . X . .
void ConnectStoneBetweenEyes(const Anchor& anchor) {
  if (!HasSecondEyeAtStake(anchor)) return;

  const auto isEyeAtRisk = [](const Shape& side) {
    return side(1, 0).IsEmpty() && side.AreOwn({{2, 0}, {1, 1}}) && side(2, 1).IsSteadyOther() &&
           (IsOwnSmallEye(side(1, 0)) || IsWeakLoneStone(side(1, -1)) ||
            IsWeakLoneStone(side(1, 1)));
  };
  // The copies differ: two leave out the second line, and the last wants a cut that is no atari.
  const auto match = anchor.FirstMatch({I, V, D, R1}, [&](const Shape& at) {
    return isEyeAtRisk(at) && isEyeAtRisk(at.FlipX()) && at(0, 1).IsFree() &&
           at.Y() > (at.IsCopy(V) || at.IsCopy(R1) ? SecondLine : FirstLine) &&
           (!at.IsCopy(R1) || !anchor.IsMovers() || at(0, 1).LibertiesIfOther() > 1) &&
           CanBeCutFromAbove(anchor, at);
  });
  if (match) anchor.Post((*match)(0, 1), 7, Reason{569});
}

// A one-eyed group widens its space with a move that threatens to catch a stone of the ring.
//   . O .
//   X @ .
//   * * .
void WidenEyeByThreat(const Anchor& anchor) {
  if (!IsDeadWithOneEye(anchor)) return;

  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (at.AreEmpty({{1, 0}, {1, -1}, {1, 1}, {-1, 1}}) && IsUndecidedOther(at(-1, 0), libs == 2) &&
        at(0, -1).IsOwn() && (IsOwnEyeSpace(at(1, -1)) || IsOwnEyeSpace(at(1, 1))) &&
        at(0, 1).IsFree() && at(0, 1).LibertiesIfOwn() > 2 &&
        IsChainCapturedAfterOpponentStone(anchor.State(), at.Other(), at(0, 1), at(-1, 0))) {
      const bool guards = !anchor.IsMovers() && at(-1, 1).LibertiesIfOwn() > 1;
      anchor.Post(guards ? at(-1, 1) : at(0, 1), 5, Reason{568});
    }
  }
}

// A one-eyed group gains space against a wall that is too short of liberties to push in.
//   . X O .
//   X * * .
//   X . @ .
void WidenEyeAgainstWall(const Anchor& anchor) {
  if (!IsDeadWithOneEye(anchor)) return;

  const auto fits = [](const Shape& at) {
    const int space = at(1, 0).EyeRegion();
    return at.AreEmpty({{1, 0}, {-1, 0}, {1, -1}, {1, 1}}) &&
           IsUndecidedOther(at(-2, 0), libs == 3) && IsOwnEyeSpace(at(1, 0)) &&
           at(1, -1).EyeRegion() == space && at(1, 1).EyeRegion() == space &&
           at.AreFree({{0, -1}, {-1, -1}}) && at(-2, -1).IsOther() && at(0, -2).IsOwnOrEdge() &&
           at(-1, -2).IsOtherOrEdge() && at(-1, 0).LibertiesIfOther() == 2;
  };
  for (const Shape at : anchor.FirstMatches({{I, V, H, R2}, {D, R1, R3, A}}, fits)) {
    anchor.Post(anchor.IsMovers() ? at(-1, -1) : at(0, -1), 5, Reason{568});
  }
}

// The eyes on both sides of an edge stone are real once the stone above it is taken.
//   . * .
//   O X O
//   . @ .
//   -----
void CaptureBetweenEyes(const Anchor& anchor) {
  if (!IsDeadWithOneEye(anchor)) return;

  const auto match = anchor.FirstMatch({I, V, D, R1}, [](const Shape& at) {
    return at.Y() == FarFirstLine && at.AreEmpty({{1, 0}, {-1, 0}}) && IsOwnEyeSpace(at(1, 0)) &&
           IsOwnEyeSpace(at(-1, 0)) && at(0, -1).InAtari() && at(0, -2).IsFree() &&
           at.AreOwn({{-1, -1}, {1, -1}});
  });
  if (!match) return;

  const Point liberty = (*match)(0, -2);
  if (anchor.IsMovers() || !IsCapturedAfterPlay(anchor.State(), anchor.Other(), liberty)) {
    anchor.Post(liberty, 5, Reason{568});
  }
}

}  // namespace marlowin::groupshapes
