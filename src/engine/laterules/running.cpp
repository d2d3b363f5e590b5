#include "engine/laterules/running.h"

#include "engine/shapes/ratings.h"

namespace marlowin::laterules {
namespace {

// In trouble, but with the liberties to move.
bool CanStillRun(const Anchor& anchor) { return anchor.IsTroubled() && anchor.Liberties() > 2; }

bool CanRunWithEyeShape(const Anchor& anchor) {
  return CanStillRun(anchor) && anchor.GroupEyeDigit() != NoEye;
}

// A fourth-line stone can jump down to the second line.
bool CanJumpDown(const Shape& at) {
  return at.X() == FourthLine && at(-2, 0).IsFree() &&
         at.AreEmpty({{-1, 0}, {-3, 0}, {-1, -1}, {-1, 1}});
}

bool IsShortActiveOther(const Point& stone) { return stone.IsOther(libs == 2) && stone.IsActive(); }

}  // namespace

// A dead group blocks the stone beneath it with atari, where the side beyond is empty.
//   | X @ .
//   | * . O
//   | . . .
void AtariStoneUnderneath(const Anchor& anchor) {
  if (!anchor.IsDeadGroup()) return;

  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (IsShortActiveOther(at(-1, 0)) && at.X() == SecondLine && at(-1, 1).IsFree() &&
        at.AreEmpty({{0, 1}, {-1, 2}}) && at(1, 1).IsOwn() && !at(0, 2).IsOther() &&
        NoneOf(std::array{at(0, 3), at(-1, 3), at(0, 4), at(-1, 4)},
               [](const Point& point) { return point.IsSoundOther(); })) {
      anchor.Post(at(-1, 1), anchor.GroupSize(), Reason{639});
    }
  }
}

// A group that needs its second eye blocks a hane on the edge with atari.
//   | X .
//   | * @
//   | . .
void DescendWithAtari(const Anchor& anchor) {
  if (!NeedsSecondEye(anchor)) return;

  const auto blocksHane = [](const Shape& at) {
    return IsShortActiveOther(at(-1, -1)) &&
           (at(-1, 1).IsOther() || at.AreEmpty({{-1, 1}, {-1, 2}}));
  };
  for (const Shape at : anchor.Copies(I, H, D, R3)) {
    if (at.X() == SecondLine && at(-1, 0).IsFree() && (blocksHane(at) || blocksHane(at.FlipY()))) {
      anchor.Post(at(-1, 0), anchor.GroupSize(), Reason{639});
    }
  }
}

// A group in trouble jumps into whatever open space it has.
void JumpIntoOpen(const Anchor& anchor) {
  if (!CanRunWithEyeShape(anchor)) return;

  for (const Shape at : anchor.Copies(I, H, D, R3)) {
    if (at(2, 0).IsFree() && !at(3, 0).IsOwn() &&
        at.AreEmpty({{1, 0}, {1, -1}, {1, 1}, {2, -1}, {2, 1}, {3, -1}, {3, 1}})) {
      anchor.Post(at(2, 0), anchor.GroupSize(), Reason{640});
    }
  }
}

// A group without two eyes jumps down against a stone on the second line, and keeps the side
// behind.
//   | . X . .
//   | . * . @
//   | . . . .
void JumpDownBesideStone(const Anchor& anchor) {
  if (anchor.Liberties() <= 2 || anchor.GroupEyeDigit() >= TwoEyes) return;

  const auto blocks = [](const Shape& at) {
    return at(-2, -1).IsSoundOther() && at.AreEmpty({{0, 1}, {-2, 1}, {-2, 2}}) &&
           !at.AnyOther({{0, 2}, {-1, 2}});
  };
  const auto match = anchor.FirstMatch({I, H, D, R3}, [&](const Shape& at) {
    return CanJumpDown(at) && (blocks(at) || blocks(at.FlipY()));
  });
  if (match) anchor.Post((*match)(-2, 0), anchor.GroupSize(), Reason{641});
}

// Two stones in trouble jump down against the stone that has slid under them.
//   | . . . .
//   | . * . @
//   | . X . O
void JumpDownUnderFriend(const Anchor& anchor) {
  if (!CanStillRun(anchor)) return;

  const auto blocks = [](const Shape& at) {
    return at(-2, 1).IsOther() && at(0, 1).IsOwn() && at(-2, -1).IsEmpty();
  };
  const auto match = anchor.FirstMatch({I, H, D, R3}, [&](const Shape& at) {
    return CanJumpDown(at) && at.AreEmpty({{-1, -2}, {-2, -2}, {-1, 2}, {-2, 2}}) &&
           (blocks(at) || blocks(at.FlipY()));
  });
  if (match) anchor.Post((*match)(-2, 0), anchor.GroupSize(), Reason{642});
}

// A large group in trouble descends between two stones that have come under it.
//   | . X .
//   | . * @
//   | . X .
void DescendBetweenHanes(const Anchor& anchor) {
  if (!CanStillRun(anchor) || anchor.GroupSize() <= 3) return;

  for (const Shape at : anchor.Copies(I, H, D, R3)) {
    if (at(-1, -1).IsOther(libs < 5) && at(-1, 1).IsOther(libs < 5) && at.X() == ThirdLine &&
        at(-1, 0).IsFree() && at.AreEmpty({{-2, 0}, {-2, -1}, {-2, 1}})) {
      anchor.Post(at(-1, 0), anchor.GroupSize(), Reason{644});
    }
  }
}

// A dead group connects its two chains, and leans on a stone that is no better off.
//   X O .
//   @ * X
//   . . .
void ConnectDeadChains(const Anchor& anchor) {
  if (anchor.Status() >= -Enclosed || anchor.GroupSize() < 2) return;

  const auto isCut = [&](const Shape& at) {
    return at.AreEmpty({{1, 1}, {2, 1}}) && at(0, -1).IsOther() && at(1, -1).IsOwn() &&
           !at(1, -1).SharesChainWith(anchor);
  };
  const auto match = anchor.FirstMatch({I, H, D, R3}, [&](const Shape& at) {
    return at(1, 0).KeyPoint() != key::None && at(2, 0).IsOther(libs > 2) && !at(2, 0).IsActive() &&
           (isCut(at) || isCut(at.FlipY()));
  });
  if (match && (*match)(1, 0).IsFree()) {
    anchor.Post((*match)(1, 0), anchor.GroupSize(), Reason{631});
  }
}

// A weak group fences in an eye between its stones on the first line and the third.
//   | @ . .
//   | . . O
//   | . * .
void ComeUpFromEdge(const Anchor& anchor) {
  if (!LacksEyes(anchor) || anchor.GroupSize() <= 2) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.X() == FirstLine && at(2, 1).IsOwn() && !at(2, 0).IsOwn() && at(1, 2).IsFree() &&
           at.AreEmpty({{1, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 3}, {2, 2}});
  });
  if (match) anchor.Post((*match)(1, 2), anchor.GroupSize(), Reason{650});
}

// A group in trouble jumps along the second line, right under an opposing stone.
//   | . @ .
//   | . . .
//   | . * X
void JumpUnderStone(const Anchor& anchor) {
  if (!CanRunWithEyeShape(anchor)) return;

  const auto match = anchor.FirstMatch({I, H, V, R2, D, R3, R1, A}, [&](const Shape& at) {
    return at.X() == SecondLine && at(1, 2).IsOther() && at(0, 2).IsFree() &&
           at.AreEmpty({{0, 1}, {0, 3}, {-1, 3}, {1, 3}, {-1, 1}, {-1, 2}, {2, 2}, {2, 3}}) &&
           !at.AnyOther({{0, 4}, {1, 1}}) &&
           (anchor.IsMovers() || at(0, 1).KeyPoint() == key::None);
  });
  if (match) anchor.Post((*match)(0, 2), anchor.GroupSize(), Reason{632});
}

// Two third-line stones in trouble bump into the stone that checks them, to widen their base.
//   | . . O .
//   | . . @ X
//   | . . * .
//   | . . X .
void BumpAlongThirdLine(const Anchor& anchor) {
  if (!CanStillRun(anchor)) return;

  const auto match = anchor.FirstMatch({I, H, V, R2, D, R3, R1, A}, [](const Shape& at) {
    return at.X() == ThirdLine && at(0, -1).IsOwn() && at.AreOther({{0, 2}, {1, 0}}) &&
           at(0, 1).IsFree() && at.AreEmpty({{-1, 0}, {-2, 0}, {-1, -1}, {-2, -1}}) &&
           at.AreEmpty({{-1, 1}, {1, 1}, {-1, 2}, {1, 2}, {-2, 1}, {2, 1}}) &&
           at.AreEmpty({{0, 3}, {-1, 3}, {1, 3}}) &&
           !at.AnyOther({{0, 4}, {-1, 4}, {-1, -2}, {-1, -3}});
  });
  if (match) anchor.Post((*match)(0, 1), anchor.GroupSize(), Reason{635});
}

// A group without two eyes hanes under the lone stone at its head.
//   | . . O
//   | . . @
//   | . * X
void HaneUnderBlock(const Anchor& anchor) {
  if (anchor.Liberties() <= 2 || anchor.GroupEyeDigit() >= TwoEyes) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at(0, 1).IsSoundOther() && at.X() == ThirdLine && at(0, -1).IsOwn() &&
           at.AreFree({{-1, -1}, {-1, 1}}) && at.AreEmpty({{-1, 0}, {-2, 0}, {-2, -1}, {-2, 1}}) &&
           at.AreEmpty({{1, 1}, {0, 2}, {-1, 2}, {1, 2}, {0, 3}, {-1, 3}});
  });
  if (match) anchor.Post((*match)(-1, 1), anchor.GroupSize(), Reason{636});
}

// A group in trouble blocks the stone that has come in on the second line.
//   | . * @ .
//   | . X . O
void BlockOnSecondLine(const Anchor& anchor) {
  if (!CanRunWithEyeShape(anchor)) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at(-1, 1).IsOther() && at.X() == ThirdLine && at(-1, 0).IsFree() &&
           at(1, 1).IsOwn(libs > 2) &&
           at.AreEmpty({{-2, 0}, {-1, -1}, {0, 1}, {0, 2}, {-1, 2}, {-1, 3}});
  });
  if (match) anchor.Post((*match)(-1, 0), anchor.GroupSize(), Reason{638});
}

// A three-liberty chain races with the stones that part it from a friend, and has no capture to
// fall back on but a ko.
//   ---------
//   O . . . .
//   @ . X . .
//   O * . O .
//   X . . . .
void FightSideRace(const Anchor& anchor) {
  if (!anchor.IsTroubled() || anchor.Liberties() != 3) return;
  if (!anchor.HasOnlyKoToCapture()) return;

  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    const Point rival = at(2, 0);
    if (at.Y() == SecondLine && at.AreOwn({{0, 1}, {0, -1}}) &&
        at.AreFree({{1, 0}, {1, -1}, {1, 1}}) && at.AreEmpty({{2, -1}, {2, 1}}) &&
        rival.IsOther(libs > 2) && rival.Liberties() < 5 && !rival.IsActive() &&
        (at(0, 2).IsSoundOther() || at(0, 2).IsOther(libs > 2)) && at(3, 1).IsOwn(libs > 2) &&
        !at.AnyOther({{1, 2}, {2, 2}})) {
      const bool isWalledIn = anchor.IsMovers() && at.AreOwn({{1, 2}, {2, 2}});
      anchor.Post(isWalledIn ? at(1, 0) : at(1, 1), 10, Reason{670});
    }
  }
}

}  // namespace marlowin::laterules
