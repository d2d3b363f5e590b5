#include "engine/laterules/bases.h"

#include "engine/reading/sequences.h"
#include "engine/shapes/ratings.h"

namespace marlowin::laterules {
namespace {

// The first match of the last group that has one.
template <class Fits>
std::optional<Shape> MatchOfLastGroup(const Anchor& anchor, CopyGroups groups, Fits fits) {
  const auto matches = anchor.FirstMatches(groups, fits);
  return matches.empty() ? std::nullopt : std::optional(matches.back());
}

// A jump along the second line, towards an opposing stone on the third.
//   ---------
//   . . . . .
//   @ . * . .
//   . . . X .
Cell FindSecondLineExtension(const Shape& at) {
  const bool fits = at.Y() == SecondLine && at(3, 1).IsSoundOther() && at(2, 0).IsFree() &&
                    at.AreEmpty({{1, 0}, {3, 0}, {4, 0}, {1, 1}, {2, 1}}) &&
                    at.AreEmpty({{0, -1}, {1, -1}, {2, -1}, {3, -1}});
  return fits ? at(2, 0) : NoPoint;
}

// From the end of a territory on the side: a diagonal against a stone on the third line, or a slide
// under one on the fourth.
Cell FindStepFromTerritory(const Shape& at) {
  if (!HasOpenEdge(at) || !at.AreFree({{-1, -1}, {-1, 1}, {0, 1}, {-1, 2}}) ||
      !at.AreEmpty({{-2, 2}, {0, 3}, {-1, 3}}) ||
      !(at(-1, -1).IsTerritory() || at(-1, 1).IsTerritory())) {
    return NoPoint;
  }
  if (!at(0, 2).IsEmpty() || at.AnyOther({{0, 4}, {-1, 4}})) {
    return at(0, 2).IsSoundOther() ? at(-1, 1) : NoPoint;
  }
  const auto presses = [](const Point& stone) {
    return stone.IsSoundOther() || stone.IsOther(libs > 2);
  };
  if (!presses(at(1, 1)) && !presses(at(1, 2))) return NoPoint;
  return at.IsMovers() ? at(-1, 2) : at(0, 1);
}

// A tiger's mouth on the second line, as a hane under a block or against a stone that slid in.
//   | . * X
//   | . . @
//   | . O .
Cell FindTigersMouthOnSide(const Anchor& anchor) {
  const auto hanes = [](const Shape& at) {
    return at.AreEmpty({{-1, -2}, {-2, -2}, {-1, -3}}) && at(0, -1).IsOther() &&
           !at(0, 1).IsOther();
  };
  const auto blocks = [](const Shape& at) {
    return at(-2, 2).IsEmpty() && at(-1, 2).IsOwn() && at(-1, -2).IsSoundOther() &&
           at.Liberties() > 2 && (!at(0, -1).IsOther() || at(0, -1).Liberties() == 2);
  };
  const auto match =
      MatchOfLastGroup(anchor, {{I, V}, {H, R2}, {D, R1}, {R3, A}}, [&](const Shape& at) {
        return at(-1, 1).IsOwn() && HasOpenEdge(at) && at(-1, -1).IsFree() &&
               (hanes(at) || blocks(at));
      });
  return match ? (*match)(-1, -1) : NoPoint;
}

// The middle of an elephant's jump to a friend that is safe.
//   . . O
//   . * .
//   @ . .
Cell FindDiagonalToSafeFriend(const Anchor& anchor) {
  const auto match = MatchOfLastGroup(anchor, {{I, V}, {H, R2}}, [](const Shape& at) {
    return at(2, -2).IsOwn() && !LacksEyes(at(2, -2)) && at(1, -1).IsFree() &&
           at.AreEmpty({{1, 0}, {0, -1}, {2, -1}, {1, -2}});
  });
  return match ? (*match)(1, -1) : NoPoint;
}

// A push along the third line that catches the stone beneath it.
//   | . . . O
//   | . X * .
//   | . . @ .
Cell FindPushThatCaptures(const Anchor& anchor) {
  if (!anchor.IsMovers() || anchor.Liberties() <= 3) return NoPoint;

  const auto match =
      MatchOfLastGroup(anchor, {{I, V}, {H, R2}, {D, R1}, {R3, A}}, [&](const Shape& at) {
        return at(-1, -1).IsOther(libs == 3) && at.X() == ThirdLine && at(0, -1).IsFree() &&
               at(1, -1).IsEmpty() && at(1, -2).IsOwn() &&
               !at.AnyOther({{1, 0}, {2, 0}, {2, -1}, {2, -2}}) &&
               IsChainCapturedAfterOpponentStone(anchor.State(), at.Other(), at(0, -1), at(-1, -1));
      });
  return match ? (*match)(0, -1) : NoPoint;
}

// Clamps an opposing stone on the second line against a friend.
//   ---------
//   . . . . .
//   @ . * X O
Cell FindClampOnSecondLine(const Shape& at) {
  const bool fits = at.Y() == SecondLine && at(3, 0).IsSoundOther() && at(4, 0).IsSoundOwn() &&
                    at(2, 0).IsFree() &&
                    at.AreEmpty({{1, 0}, {0, -1}, {1, -1}, {2, -1}, {3, -1}}) &&
                    !at.AnyOther({{1, 1}, {2, 1}});
  return fits ? at(2, 0) : NoPoint;
}

// Blocks a stone on the edge with atari.
//   | X .
//   | * O
//   | . @
Cell FindAtariOnEdge(const Shape& at) {
  const auto isHarmless = [](const Point& point) { return !point.IsOther() || !point.IsActive(); };
  const bool fits = at.X() == SecondLine && at(-1, -2).IsSoundOther(libs == 2) &&
                    at(-1, 0).IsEmpty() && at(-1, -1).IsFree() && isHarmless(at(0, 1)) &&
                    isHarmless(at(-1, 1)) && (at(0, -1).IsOwn() || at(0, -2).IsOwn(libs > 1));
  return fits ? at(-1, -1) : NoPoint;
}

// Connects against a peep from the third line, and so keeps the edge for an eye.
//   -----
//   O . .
//   @ * O
//   . X .
Cell FindConnectionOverEdge(const Shape& at) {
  const bool fits = at.Y() == SecondLine && at(1, 0).IsFree() && at.AreOwn({{2, 0}, {0, -1}}) &&
                    at.AreEmpty({{1, -1}, {2, -1}}) && at(1, 1).IsSoundOther() &&
                    !at(3, 0).IsSoundOther() && !at(3, -1).IsSoundOther();
  return fits ? at(1, 0) : NoPoint;
}

// For a group of the mover's that has one eye already.
Cell FindSecondEyeOnEdge(const Anchor& anchor) {
  if (!anchor.IsMovers() || anchor.GroupEyeDigit() < OneEye) return NoPoint;

  for (const auto find : {FindClampOnSecondLine, FindAtariOnEdge, FindConnectionOverEdge}) {
    const Cell point = anchor.FirstFound({I, V, H, R2, D, R1, R3, A}, find);
    if (point != NoPoint) return point;
  }
  return NoPoint;
}

}  // namespace

// A hane under the blocking stone reaches a friend on the second line.
//   | . . @
//   | . * X
//   | . O .
void HaneUnderToLink(const Anchor& anchor, ServedGroups& served) {
  if (anchor.InAtari() || anchor.GroupEyeDigit() >= TwoEyes) return;

  const auto match =
      MatchOfLastGroup(anchor, {{I, V}, {H, R2}, {D, R1}, {R3, A}}, [](const Shape& at) {
        return at(0, 1).IsOther(libs > 2) && at(-1, 2).IsOwn(libs > 2) && HasOpenEdge(at) &&
               at.AreFree({{-1, -1}, {-1, 1}});
      });
  if (match) served.Serve(anchor, (*match)(-1, 1), Reason{608}, 5);
}

// A weak group slides far under a stone on the fourth line, or is checked on the third.
//   | . . @ .
//   | . . . .
//   | . . * .
//   | . * . X
void SlideAlongSide(const Anchor& anchor, ServedGroups& served) {
  if (!LacksEyes(anchor) || anchor.Liberties() <= 2) return;

  const auto match =
      MatchOfLastGroup(anchor, {{I, H}, {V, R2}, {D, R3}, {R1, A}}, [](const Shape& at) {
        return at(1, 3).IsSoundOther() && at.X() == ThirdLine && !at(-1, 0).IsOther() &&
               at.AreFree({{0, 2}, {-1, 3}}) &&
               at.AreEmpty({{0, 1}, {0, 3}, {0, 4}, {-1, 1}, {1, 1}, {-1, 2}, {1, 2}}) &&
               at.AreEmpty({{-2, 1}, {-2, 2}, {-1, 4}});
      });
  if (match) {
    served.Serve(anchor, anchor.IsMovers() ? (*match)(-1, 3) : (*match)(0, 2), Reason{609});
  }
}

// A weak group with one eye looks for room for the other along the side.
void WidenSideSpace(const Anchor& anchor, ServedGroups& served) {
  if (!LacksEyes(anchor) || anchor.Liberties() <= 2) return;
  if (anchor.GroupEyeDigit() < OneEye || anchor.GroupSize() < 2) return;

  Cell point = anchor.LastFound({I, V, H, R2, D, R1, R3, A}, FindStepFromTerritory);
  if (point == NoPoint) {
    point = anchor.FirstFound({I, V, H, R2, D, R1, R3, A}, FindSecondLineExtension);
  }
  served.Serve(anchor, point, Reason{610});
}

// A weak group blocks the stone that has slid under it.
//   | . * @ .
//   | . X . .
//   | . . . X
void BlockSlideUnderneath(const Anchor& anchor, ServedGroups& served) {
  if (!LacksEyes(anchor) || anchor.GroupEyeDigit() == NoEye) return;

  const auto match =
      MatchOfLastGroup(anchor, {{I, V}, {H, R2}, {D, R1}, {R3, A}}, [](const Shape& at) {
        return at.AreOther({{-1, 1}, {1, 2}}) && at.X() == ThirdLine && at(-1, 0).IsFree() &&
               at.AreEmpty({{-2, 0}, {0, 1}, {0, 2}, {-1, 2}, {-2, 1}, {-2, 2}, {-1, -1}}) &&
               at.AreEmpty({{0, 3}, {-1, 3}, {1, 3}}) && !at(-1, -2).IsOther();
      });
  if (match) served.Serve(anchor, (*match)(-1, 0), Reason{611});
}

// The best of several ways in which a weak group finds a base.
void MakeBase(const Anchor& anchor, ServedGroups& served) {
  if (!HasProspects(anchor) && !IsShutInWithOneEye(anchor)) return;

  Cell point = FindSecondEyeOnEdge(anchor);
  if (point == NoPoint) point = FindPushThatCaptures(anchor);
  if (point == NoPoint) point = FindDiagonalToSafeFriend(anchor);
  if (point == NoPoint) point = FindTigersMouthOnSide(anchor);
  served.Serve(anchor, point, Reason{612});
}

// A hane under the blocking stone closes an eye on the side. Only the first open side is tried.
//   | . * X
//   | . . @
//   | . O O
//   | O . .
void CloseEyeOnSide(const Anchor& anchor, ServedGroups& served) {
  if (anchor.InAtari() || anchor.GroupEyeDigit() >= TwoEyes) return;

  const auto side = anchor.FirstMatch({I, H, D, R3}, [](const Shape& at) {
    return HasOpenEdge(at) && !at.AnyOther({{-1, -2}, {-1, 2}});
  });
  if (!side) return;

  for (const Shape at : BothSides(*side)) {
    if (at(0, -1).IsOther() && at(-1, -1).IsFree() && at(-2, -2).IsEmpty() &&
        at.AreOwn({{0, 1}, {-1, 1}, {-2, 2}})) {
      served.Serve(anchor, at(-1, -1), Reason{617});
    }
  }
}

// The mover closes the elephant's jump that borders its eye space, before the opponent pushes in.
//   O . . .
//   X * . .
//   . . @ .
void SealEyeSpace(const Anchor& anchor, ServedGroups& served) {
  if (!NeedsSecondEye(anchor) || !anchor.IsMovers()) return;

  const auto match = anchor.FirstMatch({I, D, V, R3, H, R1, R2, A}, [](const Shape& at) {
    const int inside = at(0, -1).Content() + at(-1, -2).Content() + at(1, -2).Content();
    return at(-1, -1).IsFree() && at(-2, -2).IsOwn() && at(-2, -1).IsSoundOther() &&
           at(0, -2).IsTerritory() && (inside == Empty || inside == at.Own());
  });
  if (match) served.Serve(anchor, (*match)(-1, -1), Reason{618});
}

}  // namespace marlowin::laterules
