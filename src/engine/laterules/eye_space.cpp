#include "engine/laterules/eye_space.h"

#include "engine/laterules/key_point_tests.h"
#include "engine/reading/sequences.h"
#include "engine/shapes/ratings.h"

namespace marlowin::laterules {
namespace {

bool IsOnePointEye(const Point& point) { return point.IsTerritory() && point.EyeSize() == 1; }

// An eye-making diagonal of any stone of the anchor's group that borders on claimed ground.
Cell FindMarkedDiagonalOfGroup(const Anchor& anchor) {
  const auto makesEye = [](const Shape& at) {
    // Above and below the stone it takes territory, except for the first diagonal.
    const Point beside = at(-1, 0);
    const Point above = at(0, -1);
    return IsFreeKey(key::EyeMaker(at.Own()))(at(-1, -1)) && at(-1, -1).Status() < EyeRegionTemp &&
           ((beside.IsEmpty() && beside.IsClaimed()) ||
            (above.IsEmpty() && (at.IsCopy(I) ? above.IsClaimed() : above.IsTerritory())));
  };
  for (const Cell stone : StonesNewestFirst(anchor.State())) {
    if (anchor.At(stone).Status() != anchor.Status()) continue;
    if (const auto at = anchor.From(stone).FirstMatch({I, V, H, R2}, makesEye)) {
      return (*at)(-1, -1);
    }
  }
  return NoPoint;
}

// After a stone on (0, -1), the point (-1, -1) becomes an eye or a way to friends on the left.
bool ThreatensToGetOut(const Anchor& anchor, const Shape& at) {
  if (!at(-1, -1).IsEmpty()) return false;

  const auto canBeCaught = [&](int row) {
    return at(-1, row).IsOther() && at(-2, row).IsOwn(libs > 1);
  };
  if ((canBeCaught(0) || canBeCaught(-2)) && at(-1, -1).LibertiesIfOwn() == 1) return true;

  const auto canCut = [&](const Point& cut) {
    return cut.IsFree() && cut.LibertiesIfOwn() > 2 &&
           (anchor.IsMovers() ||
            !IsCapturedAfterExchange(anchor.State(), at.Own(), at(-1, -1), at(-2, -1), cut));
  };
  return at.AreOther({{-1, 0}, {-1, -2}}) && at(-2, -1).IsEmpty() &&
         (canCut(at(-2, 0)) || canCut(at(-2, -2)));
}

// A stone on (0, -1) closes an eye at (1, -1), and catches the chain beside it.
bool ThreatensToCapture(const Anchor& anchor, const Shape& at) {
  return at(-1, -1).IsOther(libs == 3) && at(2, -1).IsOwnOrEdge() && at(1, -2).IsOwnOrEdge() &&
         !at.AreOther({{0, -2}, {2, -2}}) &&
         IsChainCapturedAfterOpponentStone(anchor.State(), at.Other(), at(0, -1), at(-1, -1));
}

}  // namespace

// A group that is short of liberties must give atari to the stone inside its eye from the right
// side.
//   . O @ O .
//   O . X * O
//   . . O . .
void AtariStoneInsideEye(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || !anchor.IsEnclosed() || anchor.GroupEyeDigit() != TwoEyes) return;

  const auto isOpenSide = [](const Shape& side) {
    return side(1, 0).IsOwn() && side(1, 1).IsFree() && side(1, 2).IsEmpty() &&
           side(2, 1).IsOwnOrEdge();
  };
  for (const Shape at : anchor.Copies(I, V, D, R1)) {
    if (!at(0, 1).IsOther() || !at(0, 2).IsOwn() || !isOpenSide(at) || !isOpenSide(at.FlipX())) {
      continue;
    }
    if (at(-1, 1).LibertiesIfOwn() == 2) {
      anchor.Post(at(1, 1), anchor.GroupSize(), Reason{653});
    } else if (at(1, 1).LibertiesIfOwn() == 2) {
      anchor.Post(at(-1, 1), anchor.GroupSize(), Reason{653});
    }
  }
}

// The vital point of a seven-point space whose wall ends in a two-liberty stone on the edge.
//   | @ . .
//   | . * .
//   | . . .
void SplitSevenPointEye(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || anchor.GroupEyeDigit() != ManyEyes) return;

  const auto fits = [](const Shape& at) {
    return at.X() == FirstLine && at(1, 0).IsOwnEyeOfSize(7) && at(1, 1).IsFree() &&
           at.AreEmpty({{1, 0}, {0, 1}, {0, 2}, {2, 1}, {1, 2}, {2, 2}});
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(at(1, 1), anchor.GroupSize(), Reason{654});
  }
}

// A group that barely lives on the side is open at one end. It blocks there, or loses its vital
// point.
//   | O . .
//   | . O .
//   | * . @
//   | . O .
//   | . * .
//   | . X .
void GuardSideEyeFromSlide(const Anchor& anchor) {
  if (anchor.GroupEyeDigit() != TwoEyes) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.AreOwn({{-1, -1}, {-1, 1}}) && at.X() == ThirdLine &&
           at.AreFree({{-2, 0}, {-1, 2}}) && at.AreEmpty({{-1, 0}, {-2, -1}, {-2, 1}, {-2, 2}}) &&
           at(-1, 3).IsOther(libs > 2) && at(-2, -2).IsOwnOrEdge();
  });
  if (!match) return;
  anchor.Post(anchor.IsMovers() ? (*match)(-1, 2) : (*match)(-2, 0), anchor.GroupSize(),
              Reason{649});
}

// A descent to the edge keeps the gap of a second-line jump for the second eye.
//   | . X
//   | * @
//   | . .
//   | . O
void DescendToCloseEye(const Anchor& anchor) {
  if (!NeedsSecondEye(anchor) || anchor.Liberties() <= 2) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.X() == SecondLine && at(0, 2).IsOwn(libs > 2) && at(-1, 0).IsFree() &&
           at.AreEmpty({{-1, 1}, {-1, 2}, {-1, 3}, {0, 1}}) && at(0, 1).EyeSizeDigit() < 2 &&
           !at(1, 1).IsOther() && !at(-1, -1).IsOwn() &&
           !(at(0, 3).IsOther() && at(0, 3).IsActive()) &&
           (at(0, -1).IsSoundOther() || at(-1, -1).IsSoundOther()) &&
           (!at(1, 1).IsEmpty() || at(1, 1).LibertiesIfOwn() > 2);
  });
  if (match) anchor.Post((*match)(-1, 0), anchor.GroupSize(), Reason{652});
}

// The stone that closes a two-point eye on the edge has two liberties, and a throw-in would spoil
// it.
//   -------
//   @ * . O
//   X O O O
void DivideEdgeEye(const Anchor& anchor) {
  if (anchor.GroupEyeDigit() != TwoEyes || !anchor.IsHemmedIn() || anchor.Liberties() != 2) return;

  const auto fits = [](const Shape& at) {
    return at.Y() == FirstLine && at.AreEmpty({{1, 0}, {2, 0}}) && at(0, 1).IsSoundOther() &&
           at.AreOwn({{3, 0}, {1, 1}, {2, 1}}) && (at(3, 1).IsOwn() || at(3, 1).IsClaimed());
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(at(1, 0), anchor.GroupSize(), Reason{655});
  }
}

// A stone on the edge is about to push into a two-point eye.
//   . . |
//   @ * |
//   . X |
void BlockHaneAtTwoPointEye(const Anchor& anchor) {
  if (anchor.GroupEyeDigit() != TwoEyes || !anchor.IsHemmedIn()) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at(0, -1).IsOwnEyeOfSize(2) && at.X() == FarSecondLine && at(1, 0).IsFree() &&
           at(0, -1).IsTerritory() && at(1, -1).IsTerritory() && at(1, 1).IsSoundOther();
  });
  if (match) anchor.Post((*match)(1, 0), anchor.GroupSize(), Reason{655});
}

// The knight's move in the wall of an eye space can be entered. The defender closes it, with a
// tiger's mouth if it can afford one.
//   . O O
//   @ . .
//   . * O
//   . * .
void CloseOpenEyeSpace(const Anchor& anchor) {
  const int eyes = anchor.GroupEyeDigit();
  if (!anchor.IsEnclosed() || (eyes != TwoEyes && eyes != ManyEyes)) return;

  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (at(1, 0).IsTerritory() && at(1, 1).IsOwnInfluence() && at(1, 1).IsFree() &&
        at(2, 0).IsClaimed() && (eyes == TwoEyes || at(3, 0).IsOwnInfluence()) &&
        !at.AnyOwn({{0, 1}, {1, 2}}) && at(2, 1).IsOwn() && at(1, -1).IsOwnOrEdge() &&
        (at(2, -1).IsOwnOrEdge() || at(2, -1).IsTerritory())) {
      const bool hasRoom =
          eyes == ManyEyes || (at(0, 1).IsEmpty() && at(1, 2).IsFree() &&
                               !at.AnyOther({{0, 2}, {2, 2}}) && !at(3, 0).IsOwnInfluence());
      anchor.Post(anchor.IsMovers() && hasRoom ? at(1, 2) : at(1, 1), anchor.GroupSize(),
                  Reason{656});
    }
  }
}

// The mover hanes on the edge to narrow a three-point eye space.
//   | . X .
//   | . O .
//   | . . O
//   | . @ X
//   | * O .
//   | . X .
void HaneAtThreePointEye(const Anchor& anchor) {
  if (!anchor.IsEnclosed() || anchor.GroupEyeDigit() != TwoEyes || !anchor.IsOpponents()) return;

  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (at(0, -1).IsOwnEyeOfSize(3) && at.X() == SecondLine && at.AreFree({{-1, -1}, {-1, 1}}) &&
        at.AreEmpty({{-1, 0}, {-1, -2}, {-1, 2}, {0, -1}, {-1, -3}}) &&
        at.AreOwn({{0, 1}, {1, -1}, {0, -2}}) && at(1, 0).IsSoundOther() &&
        at(0, 2).IsSoundOther() && at(0, -3).IsSoundOther()) {
      anchor.Post(at(-1, 1), 3, Reason{656});
    }
  }
}

// The mover lives by jumping down between its two stones on the second line.
//   | . X .
//   | . O .
//   | * . @
//   | . O .
//   | . X .
void JumpDownBetweenLegs(const Anchor& anchor) {
  if (!anchor.IsMovers() || anchor.GroupEyeDigit() != EyeAndAHalf) return;

  const auto isBlockedLeg = [](const Shape& at) {
    return at(-1, 1).IsOwn() && (at(-1, 2).IsSoundOther() || at(-2, 2).IsSoundOther()) &&
           at(-2, 1).LibertiesIfOther() == 2;
  };
  const auto hasOpenShoulders = [](const Point& upper, const Point& lower) {
    return (upper.IsEmpty() && lower.IsEmpty()) || (upper.IsOwn() && lower.IsOther()) ||
           (upper.IsOther() && lower.IsOwn()) ||
           (AreStoneAndSpace(upper.Other(), upper, lower) &&
            (upper.IsClaimed() || lower.IsClaimed()));
  };
  for (const Shape at : anchor.Copies(I, H, D, R3)) {
    if (at.X() == ThirdLine && at(-1, 0).IsEmpty() && at(-2, 0).IsFree() &&
        hasOpenShoulders(at(0, -1), at(0, 1)) && isBlockedLeg(at) && isBlockedLeg(at.FlipY())) {
      anchor.Post(at(-2, 0), anchor.GroupSize(), Reason{659});
    }
  }
}

// The opponent has come close to a 2-2 stone, and the 1-2 point decides the eye in the corner.
//   -------
//   | . * X
//   | . @ .
void GuardCornerEye(const Anchor& anchor) {
  if (anchor.GroupEyeDigit() > TwoEyes || anchor.Line() != 2) return;

  for (const Shape at : anchor.Copies(I, D, V, R3, R1, H, A, R2)) {
    if (at.X() == SecondLine && at.Y() == SecondLine && at(-1, -1).IsEmpty() &&
        at.AreFree({{-1, 0}, {0, -1}}) && at(-1, 0).IsTerritory() &&
        (at(1, -1).IsSoundOther() || (at(1, 0).IsSoundOther() && !at(1, -1).IsOwn()) ||
         (at.AreEmpty({{1, -1}, {1, 0}}) && at(2, -1).IsSoundOther()))) {
      const bool extends = anchor.IsMovers() && at(1, -1).IsEmpty() && at(1, 0).IsFree();
      anchor.Post(extends ? at(1, 0) : at(0, -1), anchor.GroupSize(), Reason{662});
    }
  }
}

// A two-liberty chain beside dead stones closes its tiger's mouth, or is pushed into from there.
//   X @ O
//   O . *
//   . O .
void CloseEyeBesidePrisoner(const Anchor& anchor) {
  if (anchor.GroupEyeDigit() != ManyEyes || anchor.Liberties() != 2) return;

  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    const Point prisoner = at(-1, 0);
    if (prisoner.IsOther() && prisoner.IsDead() &&
        (anchor.IsOpponents() || prisoner.Liberties() < 3) &&
        at.AreOwn({{1, 0}, {-1, 1}, {0, 2}}) && at.AreEmpty({{0, 1}, {2, 1}, {1, 2}}) &&
        at(0, 1).Status() < EyeRegionTemp && at(1, 1).IsFree() &&
        (at(-1, 2).IsOwn() || at(-1, 2).IsClaimed())) {
      anchor.Post(at(1, 1), 3, Reason{663});
    }
  }
}

// Two one-point eyes lie on a diagonal, and the opponent can reach the point that touches both. The
// defender would rather make a third.
//   . @ . O
//   X . * .
void GuardDiagonalBetweenEyes(const Anchor& anchor) {
  if (anchor.GroupEyeDigit() != ManyEyes) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return IsOnePointEye(at(1, 0)) && IsOnePointEye(at(2, 1)) && at(-1, 1).IsOther(libs > 2) &&
           at(0, 1).Status() == NeutralRegion && at(1, 1).IsFree() && at(1, 1).IsOwnInfluence();
  });
  if (!match) return;

  const Cell elsewhere = anchor.IsMovers() ? FindMarkedDiagonalOfGroup(anchor) : NoPoint;
  anchor.Post(elsewhere != NoPoint ? elsewhere : (*match)(1, 1), anchor.GroupSize(), Reason{666});
}

// The second-line jump above an eye space cannot be defended from outside, so it is filled.
//   -----
//   . . .
//   @ * O
//   X . X
void ConnectAboveEdgeEye(const Anchor& anchor) {
  if (anchor.GroupEyeDigit() != TwoEyes && anchor.GroupEyeDigit() != ManyEyes) return;

  const auto fits = [](const Shape& at) {
    return at(1, 0).IsFree() && at(2, 0).IsOwn() && at.Y() == SecondLine && at(1, 1).IsEmpty() &&
           at(1, -1).IsTerritory() && (at(0, -1).IsTerritory() || at(2, -1).IsTerritory()) &&
           at.AnyOther({{0, 1}, {2, 1}}) && at(0, 1).IsSound() && at(2, 1).IsSound() &&
           at(1, 1).LibertiesIfOwn() < 3;
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {D, R1}}, fits)) {
    anchor.Post(at(1, 0), anchor.GroupSize(), Reason{667});
  }
}

// A one-eyed group divides a space into two, in each of which the opponent is short of liberties.
void DivideOpenSpace(const Anchor& anchor) {
  const auto isFlanked = [](const Point& intruder, const Point& opposite) {
    return intruder.IsSoundOther() && !opposite.IsOwn();
  };
  const auto holdsEye = [&](const Shape& at) {
    return !at(0, 1).IsOther() && (at(1, 2).IsEmpty() || at(1, 2).IsOffBoard()) &&
           !isFlanked(at(2, 2), at(0, 2)) && !isFlanked(at(0, 2), at(2, 2)) &&
           at(1, 1).LibertiesIfOther() == 2;
  };
  for (const Shape at : anchor.Copies(I, H, D, R3)) {
    if (at(1, 0).IsFree() && at.AreEmpty({{2, 0}, {1, -1}, {1, 1}}) && at(1, 0).EyeSize() < 4 &&
        holdsEye(at) && holdsEye(at.FlipY())) {
      anchor.Post(at(1, 0), anchor.GroupSize(), Reason{664});
    }
  }
}

// A one-eyed group widens a space of two or three points with a move that has to be answered.
void GainEyeByThreat(const Anchor& anchor) {
  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (!at.AreEmpty({{1, 0}, {1, -1}, {1, 1}}) || !at(0, -1).IsFree()) continue;

    const int space = at(1, 0).EyeSize();
    if ((space == 3 && ThreatensToGetOut(anchor, at)) ||
        (space == 2 && ThreatensToCapture(anchor, at))) {
      anchor.Post(at(0, -1), anchor.GroupSize(), Reason{671});
    }
  }
}

}  // namespace marlowin::laterules
