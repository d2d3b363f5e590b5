#include "engine/laterules/edge_links.h"

namespace marlowin::laterules {
namespace {

bool IsFriendWithEye(const Point& stone) {
  return stone.IsOwn(libs > 2) && stone.GroupEyeDigit() >= OneEye;
}

// The point beneath the anchor starts a bridge under the opposing stone at (-1, 0).
//   ---------
//   . . * . .
//   . X @ O .
bool CanBridgeUnder(const Shape& at) {
  return at.Y() == SecondLine && at(1, 0).IsOwn() && at(-1, 0).IsSoundOther() &&
         at(0, -1).IsFree() && at.AreEmpty({{-2, 0}, {1, -1}}) && !at.AnyOther({{2, 0}, {2, -1}}) &&
         (at.AreEmpty({{-1, -1}, {-2, -1}}) || (at(-1, -1).IsOwn() && at(-2, -1).IsOther()));
}

// An opposing stone presses on the link at (1, -2), and a friend stands just beyond it.
Cell FindLinkToNearFriend(const Shape& at) {
  if (!at(1, -2).IsSoundOther()) return NoPoint;
  if (at(1, -3).IsSoundOwn()) {
    return at.IsMovers() && at(1, -3).Liberties() < 3 ? at(0, -3) : at(0, -2);
  }
  if (at(1, -4).IsSoundOwn()) {
    return at.IsMovers() && !at.AnyOwn({{0, -5}, {1, -5}}) ? at(0, -4) : at(0, -3);
  }
  return at(0, -5).IsSoundOwn() && at(-1, -5).IsEmpty() ? at(0, -3) : NoPoint;
}

// The edge stone lies halfway to a friend six points along the second line.
Cell FindLinkToFarFriend(const Shape& at) {
  if (!at.AreEmpty({{0, -5}, {-1, -5}}) || !at(0, -6).IsSoundOwn()) return NoPoint;
  if (!at(1, -2).IsSoundOther() && !at(1, -4).IsSoundOther()) return at(0, -2);
  if (!at.IsMovers()) return at(0, -3);
  if (at(1, -2).IsEmpty()) return at(0, -2);
  return at(1, -4).IsEmpty() ? at(0, -4) : at(-1, -1);
}

}  // namespace

// A chain under attack jumps along the edge, towards a friend on the second line.
//   | . @
//   | O .
//   | . .
//   | * .
//   | . O
void JumpAlongFirstLine(const Anchor& anchor) {
  if (anchor.Status() != UnderAttack || anchor.Liberties() != 2) return;

  const auto match = anchor.FirstMatch({I, H, V, R2, D, R3, R1, A}, [](const Shape& at) {
    return at.X() == SecondLine && at(-1, 1).IsOwn() && at(0, 4).IsSoundOwn() &&
           at(-1, 3).IsFree() && at.AreEmpty({{0, 1}, {0, 2}, {0, 3}, {-1, 0}, {-1, 2}});
  });
  if (match) anchor.Post((*match)(-1, 3), anchor.GroupSize() + anchor.Bonus(), Reason{643});
}

// A stone that holds back the opponent on the edge can be taken with an atari from above, which
// opens the territory behind it.
//   | . . X .
//   | X @ * O
//   | O . O .
void ConnectOverEdgeFight(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !anchor.IsSound()) return;

  const auto fits = [](const Shape& at) {
    return at(-1, 1).IsOwn(libs == 2) && at.X() == SecondLine && at(1, 0).IsFree() &&
           at(2, 0).IsOwn(libs == 3) && at(-1, 0).IsOther(libs > 2) && at(1, 1).IsOwn() &&
           at(1, -1).IsOther(libs > 2) && at(0, 2).IsTerritory() &&
           at.AreEmpty({{0, 1}, {2, 1}, {3, 1}, {-1, 2}, {0, 2}, {1, 2}, {2, 2}}) &&
           at.AreEmpty({{-1, 3}, {0, 3}, {1, 3}, {2, 3}});
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(at(1, 0), anchor.GroupSize(), Reason{645});
  }
}

// The mover pushes down into an opposing jump on the second line.
//   | . @ .
//   | . * X
//   | . O .
void WedgeIntoSecondLineJump(const Anchor& anchor) {
  if (!anchor.IsOpponents() || !anchor.IsSound()) return;

  const auto fits = [&](const Shape& at) {
    const Point peep = at(1, 1);
    return at(0, 2).IsOwn(libs > 2) && at(0, 1).IsFree() && at.X() == SecondLine &&
           at.AreEmpty({{-1, 0}, {-1, 1}, {-1, 2}}) && peep.IsOther(libs > 2) &&
           (peep.IsSound() || (anchor.State().ScoreMargin < 2 && peep.GroupSize() > 3));
  };
  for (const Shape at : anchor.FirstMatches({{I, H}, {D, R3}}, fits)) {
    anchor.Post(at(0, 1), anchor.GroupSize(), Reason{646});
  }
}

// The mover descends between two dead groups that would have their eyes if they linked up.
//   | . @
//   | * X
//   | . O
void StopLinkUnderneath(const Anchor& anchor) {
  if (!anchor.IsTroubled() || !anchor.IsOpponents(libs > 2)) return;

  for (const Shape at : anchor.Copies(I, H, D, R3)) {
    const Point partner = at(0, 2);
    if (at.X() == SecondLine && at(0, 1).IsSoundOther() && partner.IsOwn(libs > 2) &&
        partner.IsTroubled() && anchor.GroupEyeDigit() + partner.GroupEyeDigit() >= OneEye &&
        at(-1, 1).IsFree() && at.AreEmpty({{-1, 0}, {-1, 2}})) {
      anchor.Post(at(-1, 1), anchor.GroupSize(), Reason{647});
    }
  }
}

// A one-eyed group descends, to bridge under to a friend with an eye three or four points away.
void BridgeUnderToEyedFriend(const Anchor& anchor) {
  if (anchor.GroupEyeDigit() != OneEye) return;

  const auto reachesNear = [](const Shape& at) {
    return CanBridgeUnder(at) && IsFriendWithEye(at(-3, 0));
  };
  const auto reachesFar = [](const Shape& at) {
    return CanBridgeUnder(at) && at.AreEmpty({{-3, 0}, {-3, -1}}) && !at(-2, 1).IsOther() &&
           (IsFriendWithEye(at(-4, 0)) || IsFriendWithEye(at(-4, -1)));
  };
  for (const auto& match : {anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, reachesNear),
                            anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, reachesFar)}) {
    if (match) anchor.Post((*match)(0, -1), anchor.GroupSize(), Reason{657});
  }
}

// A group in trouble crawls along the edge towards a sound friend.
//   . X . . O
//   @ * . . .
//   ---------
void CrawlOutToFriend(const Anchor& anchor) {
  if (!anchor.IsTroubled() || anchor.Liberties() <= 2) return;

  const auto fits = [](const Shape& at) {
    return at.Y() == FarFirstLine && at(1, 0).IsFree() && at(1, -1).IsSoundOther() &&
           at.AreEmpty({{2, 0}, {3, 0}, {2, -1}, {3, -1}}) && !at(2, -2).IsOther() &&
           (at(4, 0).IsSoundOwn() || at(4, -1).IsSoundOwn());
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(at(1, 0), anchor.GroupSize(), Reason{658});
  }
}

// A monkey jump links the anchor to friends further along the side, and can be cut in the middle.
//   | O . O
//   | . * X
//   | . . .
//   | . @ .
void HoldLongEdgeLink(const Anchor& anchor) {
  if (anchor.Line() > 2) return;

  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (at(-1, -3).IsOwn() && at.X() == SecondLine && at.AreEmpty({{0, -1}, {-1, -2}, {-1, -4}}) &&
        at.AreFree({{0, -2}, {0, -3}, {0, -4}, {-1, -1}})) {
      for (const Cell link : {FindLinkToNearFriend(at), FindLinkToFarFriend(at)}) {
        if (link != NoPoint) anchor.Post(link, 5, Reason{672});
      }
    }
  }
}

// The knight's move from a covered third-line stone to the fourth line can be cut.
//   | . . @ X
//   | . . * *
//   | . . . O
void HoldSideJump(const Anchor& anchor) {
  if (!anchor.IsMovers() && anchor.Liberties() > 3) return;

  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    if (at(1, 2).IsOwn() && (at(1, 0).IsSoundOther() || at(1, 0).IsOther(libs > 3)) &&
        at.X() == ThirdLine && at.AreFree({{0, 1}, {1, 1}}) &&
        at.AreEmpty({{-1, 0}, {-2, 0}, {0, 2}, {0, 3}, {0, 4}}) &&
        at.AreEmpty({{-1, 1}, {-1, 2}, {-1, 3}, {1, 3}, {1, 4}})) {
      anchor.Post(anchor.IsMovers() ? at(1, 1) : at(0, 1), anchor.GroupSize(), Reason{668});
    }
  }
}

// Stones that count as dead have as many liberties as their guards, and friends close by.
//   | . X . .
//   | * @ O X
//   | . * . .
//   | . X O .
void KeepPrisonerFromLinking(const Anchor& anchor) {
  if (anchor.Line() > 2) return;

  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    const Point prisoner = at(0, 2);
    if (prisoner.IsOther() && prisoner.IsTroubled() && at.X() == SecondLine &&
        at.AreFree({{-1, 0}, {0, 1}}) && at.AreOwn({{1, 0}, {1, 2}}) && at(1, 1).IsEmpty() &&
        prisoner.Liberties() >= std::max(anchor.Liberties(), at(1, 2).Liberties()) &&
        ((at(0, -1).IsSoundOther() && at(-1, -1).IsEmpty()) || at(-1, -1).IsSoundOther()) &&
        (at(2, 0).IsSoundOther() || at(2, 2).IsSoundOther())) {
      const bool descends = anchor.IsMovers() && at(2, 1).IsOwn();
      anchor.Post(descends ? at(-1, 0) : at(0, 1), prisoner.GroupSize(), Reason{673});
    }
  }
}

}  // namespace marlowin::laterules
