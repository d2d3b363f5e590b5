#include "engine/groupshapes/weak_groups.h"

#include "engine/shapes/ratings.h"

namespace marlowin::groupshapes {
namespace {

// At least one opposing stone on the two points, and nothing else.
bool IsHeldByOther(const Point& first, const Point& second) {
  return (first.IsOther() && second.IsOther()) || AreStoneAndSpace(first.Other(), first, second);
}

// A group of the mover's that is too large to give up, and needs its second eye.
bool MustFindSecondEye(const Anchor& anchor) {
  return NeedsSecondEye(anchor) && anchor.IsMovers() && anchor.GroupSize() > 3;
}

}  // namespace

// A weak group would push under the mover's diagonal, and cut through to its friend.
//   . X . .
//   @ * X O
//   . . . .
//   -------
void StopCutOnSecondLine(const Anchor& anchor) {
  if (anchor.IsMovers() || !HasProspects(anchor)) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.Y() == FarSecondLine && at(1, 0).IsFree() && at(2, 0).IsSoundOther() &&
           at(3, 0).IsSoundOwn() && at(2, -1).IsEmpty() && at(1, -1).IsOther();
  });
  if (match && (*match)(2, -1).LibertiesIfOwn() > 1) {
    anchor.Post((*match)(1, 0), anchor.GroupSize(), Reason{504});
  }
}

// A weak group can reach a friend four points along the second line, under opposing stones. It
// steps down to the edge, or the opponent blocks beside the friend.
//   | . @ .
//   | * . .
//   | . . X
//   | . * .
//   | . O .
void LinkAlongEdge(const Anchor& anchor) {
  if (!LacksEyes(anchor)) return;

  const auto target = [&](const Shape& at) { return anchor.IsMovers() ? at(-1, 1) : at(0, 3); };
  const auto match = anchor.FirstMatch({I, H, V, R2, D, R3, R1, A}, [&](const Shape& at) {
    return at.X() == SecondLine && at(0, 4).IsSoundOwn() && target(at).IsFree() &&
           at.AreEmpty({{0, 1}, {0, 2}, {0, 3}, {-1, 1}, {-1, 2}, {-1, 3}}) &&
           IsHeldByOther(at(1, 2), anchor.IsMovers() ? at(1, 1) : at(1, 3));
  });
  if (match) anchor.Post(target(*match), anchor.GroupSize(), Reason{505});
}

// A weak group on the second line has its way out on the edge, diagonally beneath it.
void TakeOpeningOnEdge(const Anchor& anchor) {
  if (anchor.Liberties() <= 2 || !LacksEyes(anchor)) return;

  for (const Shape at : anchor.Copies(I, V, H, R2)) {
    if (at(-1, -1).KeyPoint() == key::SharedOpening && at(-1, -1).IsFree() &&
        ((at.X() == SecondLine && at(0, -1).IsSound()) ||
         (at.Y() == SecondLine && at(-1, 0).IsSound()))) {
      anchor.Post(at(-1, -1), anchor.Size(), Reason{514});
    }
  }
}

// A weak group crawls along the edge to a friend.
//   -----
//   @ * .
//   . X O
void CrawlUnderToFriend(const Anchor& anchor) {
  if (anchor.Liberties() <= 2 || !LacksEyes(anchor)) return;

  const auto fits = [](const Shape& at) {
    return at.Y() == FirstLine && at(1, 0).IsFree() && at(1, 1).IsSoundOther() &&
           at(2, 1).IsSoundOwn();
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(at(1, 0), anchor.Size(), Reason{514});
  }
}

// A weak group pushes along the third line, under a chain that must answer.
//   -------
//   . . . .
//   . . . .
//   @ * . .
//   X X . .
void CrawlOnThirdLine(const Anchor& anchor) {
  if (anchor.InAtari() || !(LacksEyes(anchor) || anchor.IsTroubled())) return;

  const auto fits = [](const Shape& at) {
    return at(0, 1).IsSoundOther(libs == 3) && at.Y() == ThirdLine && at(1, 1).IsOther() &&
           at(1, 0).IsFree() &&
           at.AreEmpty({{2, 0}, {3, 0}, {2, -1}, {2, 1}, {3, -1}, {3, 1}, {0, -1}, {1, -1}}) &&
           !at(-1, -1).IsOther() && !at(0, -2).IsOther();
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(at(1, 0), 3, Reason{539});
  }
}

// A weak group jumps along the second line towards a friend on the fourth, or is blocked.
//   -------
//   . . . .
//   @ * * .
//   . X . .
//   . . . O
void JumpTowardsFriend(const Anchor& anchor) {
  if (anchor.Liberties() <= 2 || !LacksEyes(anchor)) return;

  const auto fits = [](const Shape& at) {
    return at.Y() == SecondLine && at(1, 1).IsSoundOther() && at(3, 2).IsSoundOwn() &&
           at.AreFree({{1, 0}, {2, 0}}) &&
           at.AreEmpty({{3, 0}, {2, -1}, {2, 1}, {3, -1}, {3, 1}, {0, -1}, {1, -1}});
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(anchor.IsMovers() ? at(2, 0) : at(1, 0), anchor.GroupSize(), Reason{529});
  }
}

// A weak group makes room with a knight's move towards the edge, under the stone that checks it.
//   . . @
//   . . .
//   . * .
//   . . X
void SlideUnderApproach(const Anchor& anchor) {
  if (!anchor.IsMovers() || !HasProspects(anchor) || anchor.Line() <= 2) return;

  const auto match = anchor.FirstMatch({I, H, V, R2, D, R3, R1, A}, [](const Shape& at) {
    return at(0, 3).IsSoundOther() && at.X() < CentreLine && at(-1, 2).IsFree() &&
           at.AreEmpty({{0, 1}, {0, 2}, {-1, 0}, {-1, 1}, {-2, 1}, {-1, 3}, {-2, 2}, {-2, 3}});
  });
  if (match) anchor.Post((*match)(-1, 2), anchor.GroupSize(), Reason{518});
}

// A large group that needs an eye gains space with a diagonal move, in one of two shapes.
//   @ . O      . O O
//   . * .      @ . .
//   X . X      . * .
//              X . .
void ComeOutDiagonally(const Anchor& anchor) {
  if (!MustFindSecondEye(anchor) || anchor.Line() <= 2) return;

  const auto hasRoom = [](const Shape& at) {
    return at(1, 1).IsFree() && at.AreEmpty({{1, 0}, {0, 1}, {2, 1}, {1, 2}});
  };
  const auto peepsAtJump = [&](const Shape& at) {
    return hasRoom(at) && at(2, 0).IsOwn() && at.AreOther({{2, 2}, {0, 2}}) &&
           at.AreEmpty({{0, 3}, {1, 3}, {2, 3}});
  };
  const auto standsBeforeWall = [&](const Shape& at) {
    return hasRoom(at) && at(2, 0).IsEmpty() && at.AreOwn({{1, -1}, {2, -1}}) &&
           (at(0, 2).IsSoundOther() || at(2, 2).IsSoundOther());
  };
  auto match = anchor.FirstMatch({I, D, V, R1}, peepsAtJump);
  if (!match) match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, standsBeforeWall);
  if (match) anchor.Post((*match)(1, 1), anchor.GroupSize(), Reason{519});
}

// The same group gains space from a second-line stone: it turns up, or it crawls on.
//   | . . .      | . @ .
//   | . @ *      | . * X
//   | . X X      | . . .
void WidenBaseOnSecondLine(const Anchor& anchor) {
  if (!MustFindSecondEye(anchor)) return;

  const auto canTurn = [](const Shape& at) {
    return at.X() == SecondLine && at(1, 0).IsFree() &&
           at.AreEmpty({{2, 0}, {0, -1}, {1, -1}, {0, -2}}) && at.AreOther({{0, 1}, {1, 1}});
  };
  const auto canCrawl = [](const Shape& at) {
    return at.X() == SecondLine && at(0, 1).IsFree() && at(1, 1).IsSoundOther() &&
           at.AreEmpty({{0, 2}, {-1, 2}, {1, 2}, {-1, 0}, {-1, 1}}) && !at(0, 3).IsOther();
  };
  if (const auto turn = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, canTurn)) {
    anchor.Post((*turn)(1, 0), anchor.GroupSize(), Reason{520});
  } else if (const auto crawl = anchor.FirstMatch({I, H, V, R2, D, R3, R1, A}, canCrawl)) {
    anchor.Post((*crawl)(0, 1), anchor.GroupSize(), Reason{520});
  }
}

// A weak group gives atari to the stone that parts it from another group.
//   . O .
//   @ X .
//   . * .
void AtariCuttingStone(const Anchor& anchor) {
  if (!anchor.IsMovers() || !LacksEyes(anchor)) return;
  if (anchor.InAtari() || (anchor.Liberties() == 2 && anchor.Line() != 3)) return;

  const auto partsGroups = [&](const Shape& at) {
    return at(2, 1).IsEmpty() && at(1, -1).IsOwn(libs > 1) &&
           at(1, -1).Status() != anchor.Status() &&
           (!at(2, 0).IsOther() ||
            (at.Y() <= FarFourthLine && !at(1, 2).IsOther() && !at(2, 2).IsOther()));
  };
  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [&](const Shape& at) {
    return at(1, 0).IsOther(libs == 2) && at(1, 0).IsActive() && partsGroups(at);
  });
  if (match && (*match)(1, 1).IsFree()) {
    anchor.Post((*match)(1, 1), anchor.GroupSize(), Reason{521});
  }
}

// A second-line stone parts a weak group from a friend. The group blocks it; its owner descends.
//   -------
//   . . * .
//   . * X O
//   . @ . X
void TrapStoneBetweenFriends(const Anchor& anchor) {
  if (anchor.Liberties() <= 2 || !LacksEyes(anchor)) return;

  for (const Shape at : anchor.Copies(I, H, V, R2, D, R3, R1, A)) {
    const Point partner = at(2, -1);
    if (at(1, -1).IsSoundOther() && at.Y() == ThirdLine && partner.IsSoundOwn() &&
        at.AreFree({{0, -1}, {0, -2}, {-1, -2}, {1, -2}}) && at.AreEmpty({{1, 0}, {-1, -1}}) &&
        at(1, -1).Status() == at(2, 0).Status() &&
        (partner.Liberties() > 2 ||
         (partner.Liberties() == 2 && at(2, -2).LibertiesIfOther() == 1))) {
      anchor.Post(anchor.IsMovers() ? at(0, -1) : at(1, -2), 5, Reason{532});
    }
  }
}

}  // namespace marlowin::groupshapes
