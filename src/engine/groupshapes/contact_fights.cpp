#include "engine/groupshapes/contact_fights.h"

#include "engine/reading/neighbours.h"
#include "engine/reading/sequences.h"
#include "engine/shapes/ratings.h"

namespace marlowin::groupshapes {
namespace {

bool IsWorthAttacking(const Point& stone) {
  return stone.IsOther() && stone.IsActive() && stone.IsHandled();
}

// The anchor leans on a three-liberty chain at (0, 1), with room on both sides.
bool LeansOnShortChain(const Shape& at) {
  return at(0, 1).IsSoundOther(libs == 3) && at.AreFree({{1, 0}, {-1, 0}}) && !at(0, 2).InAtari();
}

// On the second line, a three-liberty chain stands between the anchor and friends in trouble.
bool SeparatesTroubledFriends(const Shape& at) {
  const Point wall = at(0, 1);
  return at.X() == SecondLine && wall.IsSoundOther(libs == 3) && at(1, 1).IsOther() &&
         !wall.HasAtariNeighbour() && at(1, 2).IsOwn(libs > 2) && at(1, 2).IsTroubled() &&
         at(-1, 1).IsFree() && at.AreEmpty({{0, 2}, {-1, 2}, {-1, 3}});
}

// That chain's one liberty away from the edge can be filled too.
bool CanFillOuterLiberty(const Shape& at) {
  return IsTwoPointSafeExtension(at.State(), at.Own(), at(0, 1), at(-1, 1), at(0, 2));
}

// On the second line, with an opposing stone on either side and the point beneath it free.
bool IsClampedOnSecondLine(const Shape& at) {
  return at.Y() == SecondLine && at(1, 0).IsOther(libs > 1) && at(-1, 0).IsOther(libs > 1) &&
         at(0, -1).IsFree();
}

bool ClampLacksEyes(const Shape& at) { return LacksEyes(at(1, 0)) || LacksEyes(at(-1, 0)); }

}  // namespace

// One extension gives atari to one chain and leans towards another.
//   . X
//   @ *
//   X .
void ExtendWithAtari(const Anchor& anchor) {
  const auto splits = [](const Shape& at) {
    return at(1, -1).Liberties() == 2 && IsWorthAttacking(at(1, -1)) &&
           IsWorthAttacking(at(0, 1)) && at(1, 1).IsEmpty();
  };
  const auto match = anchor.FirstMatch({I, H, D, R3}, [&](const Shape& at) {
    return at(1, 0).IsFree() && (splits(at) || splits(at.FlipY())) && !at(2, 0).IsOwn() &&
           at.X() < FarSecondLine && (anchor.IsMovers() || at(1, 0).LibertiesIfOwn() > 1);
  });
  if (match) anchor.Post((*match)(1, 0), anchor.Size() + 2, Reason{501});
}

// A hane gives atari, and keeps the stone apart from its friend.
//   X . .
//   . * .
//   @ X .
void HaneWithAtari(const Anchor& anchor) {
  const auto match = anchor.FirstMatch({I, V, H, R2}, [](const Shape& at) {
    return ((at(1, 0).IsOther(libs == 2) && at.AreEmpty({{0, -1}, {2, 0}}) &&
             at(0, -2).IsOther()) ||
            (at(0, -1).IsOther(libs == 2) && at.AreEmpty({{1, 0}, {0, -2}}) &&
             at(2, 0).IsOther())) &&
           at(1, -1).IsFree() && at.AreEmpty({{2, -1}, {1, -2}}) && !at(2, -2).IsOther();
  });
  if (match) anchor.Post((*match)(1, -1), 5, Reason{503});
}

// An attached stone has support on both sides, so one hane or the other cuts it off.
//   . . X .
//   O * . .
//   @ X . .
//   . * . .
//   X . . .
void HaneAgainstAttachment(const Anchor& anchor) {
  if (!anchor.IsMovers()) return;

  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (at(1, 0).IsSoundOther() && at(0, 2).IsSoundOther() && at(0, -1).IsOwn() &&
        at(2, -2).IsOther() && at.AreFree({{1, -1}, {1, 1}}) &&
        at.AreEmpty({{2, -1}, {1, -2}, {3, -1}, {2, 0}, {2, 1}, {1, 2}, {3, 1}, {3, 0}}) &&
        at.AreEmpty({{0, 1}, {2, 2}})) {
      anchor.Post(at(0, -2).IsOwn() ? at(1, 1) : at(1, -1), anchor.GroupSize(), Reason{506});
    }
  }
}

// An opposing stone has come between the anchor and a friend. It is covered, or it gets out.
//   . . . . .
//   . . * * .
//   . @ X . O
void CoverStoneBetweenFriends(const Anchor& anchor) {
  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at(1, 0).IsSoundOther(libs == 3) && at(3, 0).IsOwn() && at.AreFree({{1, -1}, {2, -1}}) &&
           at.AreEmpty({{2, 0}, {0, -1}, {0, -2}, {-1, -1}, {1, -2}, {2, -2}, {3, -1}}) &&
           !(at(2, 1).IsOwn(libs == 1) && at(2, 1).Size() > 1);
  });
  if (!match) return;

  const Shape& at = *match;
  if (at(3, 0).Liberties() > 2 && (anchor.IsSound() || at(3, 0).IsSound())) {
    anchor.Post(anchor.IsMovers() ? at(1, -1) : at(2, -1), 5, Reason{508});
  }
}

// Pushes into the open between two stones a knight's move apart.
//   X . . .
//   @ * . .
//   . X . .
void PushOutBetweenStones(const Anchor& anchor) {
  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    // Only towards the upper edge may the open space end after two lines.
    const bool mayMeetEdge = at.IsCopy(R3) || at.IsCopy(A);
    const auto isOpen = [&](const Point& point) {
      return point.IsEmpty() || (mayMeetEdge && point.IsOffBoard());
    };
    return at(0, -1).IsSteadyOther() && at(1, 1).IsSteadyOther() && at(1, 0).IsFree() &&
           at.AreEmpty({{2, 0}, {2, -1}, {2, 1}, {1, -1}}) && isOpen(at(3, 0)) &&
           isOpen(at(3, -1)) && isOpen(at(3, 1));
  });
  if (match) anchor.Post((*match)(1, 0), 3, Reason{512});
}

// A chain with liberties to spare pushes into a tiger's mouth, and leaves two cutting points.
//   . X .
//   @ * X
//   . X .
void PushIntoTigersMouth(const Anchor& anchor) {
  if (!anchor.IsMovers()) return;

  const auto match = anchor.FirstMatch({I, H, D, R3}, [](const Shape& at) {
    return at(1, -1).IsOther(libs == 3) && at(1, 1).IsOther(libs == 3) &&
           at(2, 0).IsSoundOther(libs == 4) && at.AreFree({{1, 0}, {2, -1}, {2, 1}});
  });
  if (match && (*match)(1, 0).LibertiesIfOwn() > 2) {
    anchor.Post((*match)(1, 0), anchor.Size(), Reason{510});
  }
}

// A hane on the first line reaches the friends beyond a chain that cannot afford to block.
//   | * @ .
//   | * X X
//   | . . O
void HaneUnderToRescue(const Anchor& anchor) {
  if (anchor.Liberties() <= 2) return;

  const auto fits = [](const Shape& at) {
    return SeparatesTroubledFriends(at) && at(-1, 0).IsEmpty() && !at(1, 3).IsOther() &&
           (at(0, 3).IsEmpty() || at(0, 3).IsOwn(libs > 2)) && CanFillOuterLiberty(at);
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    const bool attacks = !anchor.IsMovers() && anchor.Liberties() <= 4 && at(-1, 0).IsFree();
    anchor.Post(attacks ? at(-1, 0) : at(-1, 1), 5, Reason{553});
  }
}

// The same with a stone beneath the anchor: the rescue is a block on the far side.
//   | O @ .
//   | * X X
//   | . * O
void ClampToRescue(const Anchor& anchor) {
  if (anchor.Liberties() <= 2) return;

  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (SeparatesTroubledFriends(at) && at(-1, 0).IsStone() && at(0, 2).IsFree() &&
        at(-1, 1).LibertiesIfOther() == 3 && CanFillOuterLiberty(at)) {
      anchor.Post(anchor.IsMovers() ? at(0, 2) : at(-1, 1), 5, Reason{553});
    }
  }
}

// Pushes along a short chain, to come out between it and the stone that supports it.
//   X . . . .
//   . * @ . X
//   . X X . .
void PushAlongShortChain(const Anchor& anchor) {
  if (anchor.Liberties() <= 2) return;

  for (const Shape at : anchor.Copies(I, H, V, R2, D, R3, R1, A)) {
    if (LeansOnShortChain(at) && at(1, 1).IsFree() && at(-1, 1).IsOther() &&
        at.AreEmpty({{-2, 0}, {-2, 1}}) && !at(-1, -1).IsOwn() && at(-2, -1).IsSoundOther() &&
        at(2, 0).IsSoundOther() && !at.AreOther({{-3, 0}, {-3, 1}}) &&
        (anchor.IsMovers() || at(1, 1).LibertiesIfOwn() > 1)) {
      anchor.Post(at(-1, 0), 3, Reason{554});
    }
  }
}

// A short chain has friends on both sides, and a hane at its head would part it from one of them.
//   . . . O . .
//   X * @ . . X
//   . * X X . .
void HaneAtHeadOfShortChain(const Anchor& anchor) {
  if (anchor.Liberties() <= 2) return;

  const auto hasFriendAtHead = [](const Shape& at) {
    return at(-2, 0).IsSoundOther() || (at(-2, 0).IsEmpty() && !at(-1, -1).IsOwn() &&
                                        (at(-3, 0).IsSoundOther() || at(-3, 1).IsSoundOther()));
  };
  const auto hasFriendAtTail = [&](const Shape& at) {
    return (anchor.IsMovers() && at.Y() == FarSecondLine) || at(3, 0).IsSoundOther() ||
           at(4, 0).IsSoundOther() || at(4, 1).IsSoundOther();
  };
  const auto isBacked = [&](const Shape& at) {
    return at(1, -1).IsOwn() ||
           (anchor.Liberties() > 3 && at(1, -1).IsEmpty() && at(1, -1).LibertiesIfOther() < 3);
  };
  for (const Shape at : anchor.Copies(I, H, V, R2, D, R3, R1, A)) {
    if (LeansOnShortChain(at) && at.AreFree({{-1, 1}, {2, 1}}) && at(1, 1).IsOther() &&
        at(2, 0).IsEmpty() && !at(3, 0).IsOwn() && hasFriendAtHead(at) && hasFriendAtTail(at) &&
        isBacked(at) && HasNoNeighbourOfColour(anchor.State(), at.Own(), at(-1, 1)) &&
        (anchor.IsMovers() || (at(-1, 1).LibertiesIfOwn() > 1 && at(2, 1).LibertiesIfOwn() > 1))) {
      anchor.Post(anchor.IsMovers() ? at(-1, 1) : at(-1, 0), 3, Reason{555});
    }
  }
}

// The mover saves its two-liberty cutting stone by catching the second-line stone beneath it.
//   | . @ X .
//   | . * . O
//   | . . . O
void TrapSecondLineStone(const Anchor& anchor) {
  if (anchor.IsMovers() || anchor.Liberties() != 3) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.X() == SecondLine && at(1, 0).IsOther(libs == 2) && !at(1, 0).IsDead() &&
           at(0, 1).IsFree() && at.AreEmpty({{2, 0}, {0, 2}, {-1, 1}, {1, 1}, {1, 2}}) &&
           at(2, 1).IsOwn(libs == 3) && at(1, 1).LibertiesIfOwn() == 3 &&
           at(2, 0).LibertiesIfOwn() == 2 && at(2, 0).LibertiesIfOther() > 2;
  });
  if (!match) return;

  const Point block = (*match)(0, 1);
  if (IsChainCapturedAfterOpponentStone(anchor.State(), anchor.Own(), block, anchor)) {
    anchor.Post(block, 3, Reason{538});
  }
}

// A clamped stone hanes under into the territory behind; the opponent links up beneath it.
//   ---------
//   . * * . .
//   X @ X . .
void HaneIntoTerritory(const Anchor& anchor) {
  if (anchor.Line() > 2) return;

  for (const Shape at : anchor.Copies(I, H, V, R2, D, R3, R1, A)) {
    if (IsClampedOnSecondLine(at) && (anchor.State().MoveCount > 5 || ClampLacksEyes(at)) &&
        at.AreFree({{-1, -1}, {1, -1}}) && at.AreEmpty({{2, 0}, {2, -1}, {3, -1}}) &&
        at(1, 0).IsSound() && at(2, 0).IsTerritory() && !at(3, 0).IsOther() &&
        !at(4, 0).IsOther() && at(2, 0).LibertiesIfOwn() > 2) {
      anchor.Post(anchor.IsMovers() ? at(1, -1) : at(0, -1), 3, Reason{543});
    }
  }
}

// A clamped stone descends to the edge, and so catches the chain on one side.
//   -----
//   . * X
//   X @ X
void DescendBetweenStones(const Anchor& anchor) {
  if (anchor.Line() > 2) return;

  const auto match = anchor.FirstMatch({I, H, V, R2, D, R3, R1, A}, [&](const Shape& at) {
    return IsClampedOnSecondLine(at) && at(-1, -1).IsEmpty() && at(1, -1).IsSoundOther(libs == 3) &&
           (anchor.IsMovers() || anchor.State().MoveCount > 10 || ClampLacksEyes(at));
  });
  if (!match) return;

  const Shape& at = *match;
  if (IsChainCapturedAfterOpponentStone(anchor.State(), at.Other(), at(0, -1), at(1, -1))) {
    anchor.Post(at(0, -1), 3, Reason{544});
  }
}

// Extends from between two opposing stones, and keeps them apart.
//   X . .
//   @ * .
//   X . .
void ExtendOutOfClamp(const Anchor& anchor) {
  if (anchor.Liberties() <= 2) return;

  for (const Shape at : anchor.Copies(I, H, D, R3)) {
    if (at(0, 1).IsSoundOther() && at(0, -1).IsSoundOther() && at(1, 0).IsFree() &&
        at.AreEmpty({{1, -1}, {1, 1}, {2, 0}}) && (at(2, -1).IsEmpty() || at(2, 1).IsEmpty())) {
      anchor.Post(at(1, 0), 3, Reason{546});
    }
  }
}

// Pushes into a ring of three loose stones, which cannot close on both sides.
//   . @ X .
//   X * . .
//   . . X .
void PushThroughLooseRing(const Anchor& anchor) {
  if (anchor.Liberties() <= 2) return;

  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (at(1, 0).IsSoundOther() && at(0, 1).IsFree() && at(-1, 1).IsOther() &&
        at(1, 2).IsOther(libs == 3) &&
        at.AreEmpty({{2, 0}, {0, 2}, {1, 1}, {2, 1}, {2, 2}, {-1, 2}}) &&
        (at(2, 2).LibertiesIfOwn() > 2 || at(-1, 2).LibertiesIfOwn() > 2)) {
      anchor.Post(at(0, 1), 5, Reason{547});
    }
  }
}

}  // namespace marlowin::groupshapes
