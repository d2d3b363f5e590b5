#include "engine/rules2to4/three_liberty_edge.h"

#include "engine/reading/chain_relations.h"
#include "engine/reading/sequences.h"

namespace marlowin::rules2to4 {
namespace {

// After the attacker's `block` and the defender's `descent`, the attacker can still take the
// chain's third liberty.
bool ReadThirdLibertyCapture(const Anchor& anchor, Cell descent, Cell block) {
  const Cell third = FindFirstLiberty(anchor.State(), anchor, {descent, block});
  return third != NoPoint &&
         !IsCapturedAfterExchange(anchor.State(), anchor.Other(), block, descent, third);
}

// The attacker can take the chain's liberty besides the two given.
bool ReadRemainingLibertyForCapture(const Anchor& anchor, Cell first, Cell second) {
  const Cell last = FindFirstLiberty(anchor.State(), anchor, {first, second});
  return CountLibertiesIfPlayedWithCaptures(anchor.State(), anchor.Other(), last) > 1;
}

bool IsLivingEnemy(const Point& point) { return point.IsOther() && point.Status() > DeadLimit; }

// Where a second-line stone with an enemy on one side can be blocked on the other: next to a
// cutting stone, or inside its own territory. The cutting stone counts when it is troubled on the
// one side, and when it is sound on the other.
Cell FindSecondLineBlock(const Shape& at) {
  const auto hasCutter = [](const Shape& side) {
    return side(0, 1).IsFree() && side(1, 1).IsOther(libs > 1) &&
           (IsLivingEnemy(side(0, -1)) || IsLivingEnemy(side(-1, -1)));
  };
  const auto hasOpenTerritory = [](const Shape& side) {
    return !side(1, 0).IsOwn() && side(0, 1).IsFree() && side(0, 1).IsTerritory() &&
           side(-1, 1).IsEmpty() && !side(0, 2).IsOwn() && !side(-1, 2).IsOwn() &&
           IsLivingEnemy(side(-1, -1));
  };
  if (hasCutter(at) && at(1, 1).IsTroubled()) return at(0, 1);
  if (hasCutter(at.FlipY()) && at(1, -1).IsSound()) return at(0, -1);
  if (hasOpenTerritory(at)) return at(0, 1);
  if (hasOpenTerritory(at.FlipY())) return at(0, -1);
  return NoPoint;
}

}  // namespace

// A wedge that has been given up still has its uses while the stones round it are short of
// liberties: take it, or run with it.
//   |   . O
//   | . * X O
//   | . . @ X
//   | . . O
//   |   X
void CaptureWedgeOnThirdLine(const Anchor& anchor) {
  const auto fits = [](const Shape& at) {
    return at.X() == ThirdLine && at(0, -1).IsOther() && at(0, -1).Status() == GivenUp &&
           at(1, 0).IsSteadyOther() && at.AreFree({{-1, -1}, {-1, 1}}) &&
           at.AreEmpty({{-1, 0}, {-2, 0}, {-2, -1}, {-2, 1}, {-1, -2}}) &&
           at.AreOwn({{0, -2}, {0, 1}, {1, -1}}) && at(-1, 2).IsOther(libs > 2) &&
           !at(-1, -3).IsOwn() && !at(1, -3).IsOwn() &&
           (at(1, -1).Liberties() < 3 || at(0, -2).Liberties() < 4);
  };
  if (const auto at = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, fits)) {
    anchor.Post((*at)(-1, -1), 5, Reason{340});
  }
}

// A chain that has descended jumps along the third line to b. The attacker hanes at a.
//   O . . .     second line
//   @ a b .
//   X . .
void JumpOutFromDescent(const Anchor& anchor) {
  const auto fits = [](const Shape& at) {
    return at.Y() == ThirdLine && at(0, -1).IsOwn() && at(0, 1).IsOther(libs > 2) &&
           at.AreFree({{1, 0}, {2, 0}}) &&
           at.AreEmpty({{3, 0}, {1, -1}, {1, 1}, {2, -1}, {2, 1}, {3, -1}});
  };
  if (const auto at = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, fits)) {
    anchor.Post(anchor.IsMovers() ? (*at)(2, 0) : (*at)(1, 0), 5, Reason{323});
  }
}

// A second-line stone holds a troubled chain in, and needs one more liberty to be sure of the race.
//   |   . X          |   X
//   | . * . .        | . * O
//   | . @ . .        | . @ .
//   |   X O          | . X X
void ExtendInSecondLineRace(const Anchor& anchor) {
  const auto isOpenAhead = [](const Shape& at) {
    return at.AreEmpty({{0, -2}, {1, -1}, {2, -1}}) && at(1, -2).IsSoundOther() &&
           ((at(1, 1).IsOwn() && at(2, 0).IsEmpty()) || (at(1, 1).IsEmpty() && at(2, 0).IsOwn())) &&
           !at(-1, 1).IsOwn(libs > 1);
  };
  const auto isPeepedAt = [](const Shape& at) {
    return at(0, -2).IsSoundOther() && at(-1, 1).IsEmpty() && at(1, -1).IsOwn() &&
           at(1, 1).IsOther();
  };
  const auto fits = [&](const Shape& at) {
    return at.X() == SecondLine && at(0, 1).IsOther(libs > 2) && at(0, 1).IsTroubled() &&
           at(0, -1).IsFree() && at.AreEmpty({{1, 0}, {-1, 0}, {-1, -1}}) &&
           (isOpenAhead(at) || isPeepedAt(at));
  };
  for (const Shape at : anchor.FirstMatches({{I, H}, {V, R2}, {D, R3}, {R1, A}}, fits)) {
    anchor.Post(at(0, -1), at(0, 1).GroupSize() + 3, Reason{309});
  }
}

// A troubled chain on the second line would win the race from a. The defender descends at b, or
// connects at c if the edge beyond is taken.
//   | b @ O X
//   | a . c O
//   | . X
void RaceAgainstSecondLineChain(const Anchor& anchor) {
  for (const Shape at : anchor.Copies(I, V, H, R2, D, R1, R3, A)) {
    const Point rival = at(0, 2);
    const Point cutter = at(2, 0);
    if (at.X() == SecondLine && rival.IsOther(libs == 3) && rival.IsTroubled() &&
        at.AreFree({{-1, 0}, {-1, -1}, {-1, 1}, {1, 1}}) && at.AreEmpty({{0, 1}, {-1, 2}}) &&
        at.AreOwn({{1, 0}, {2, 1}}) && cutter.IsOther() &&
        (cutter.IsSound() || cutter.Liberties() > 2) && at(0, -1).IsSound() && !at(1, 2).IsOwn()) {
      const Point defence = at(-1, 3).IsEmpty() ? at(-1, 0) : at(1, 1);
      anchor.Post(anchor.IsMovers() ? defence : at(-1, 1), rival.Size() + 2, Reason{310});
    }
  }
}

// Two of the chain's liberties lie in an edge space that an enemy stone reaches into. The attacker
// fills the third. Its stone counts when troubled on the one side, and when sound on the other.
//   | O @
//   | . . O
//   | X O
void FillOutsideLibertyOfEdgeEye(const Anchor& anchor) {
  if (anchor.State().SearchDepth >= 2 || !anchor.IsOpponents()) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    const Point intruder = at(-1, 2);
    const bool isFlipped = at.IsCopy(V) || at.IsCopy(R2) || at.IsCopy(R1) || at.IsCopy(A);
    return at.X() == SecondLine && at.AreOwn({{-1, 0}, {1, 1}, {0, 2}}) &&
           at.AreEmpty({{0, 1}, {-1, 1}}) && intruder.IsOther(libs == 2) && intruder.Size() < 3 &&
           (isFlipped ? intruder.IsSound() : intruder.IsTroubled());
  });
  if (!match || (*match)(0, 1).Mark() != SelfAtariPoint) return;

  const Shape& at = *match;
  const Cell outside =
      FindSafeLibertyOfChain(anchor.State(), at.Own(), at(-1, 1), at(0, 1), anchor);
  if (outside != NoPoint) anchor.Post(outside, anchor.GroupSize() + 2, Reason{311});
}

// An enclosed group descends at b to make its eye space whole, before a placement at a.
//   | . X
//   | b @ O
//   | a . O
//   | . . O
//   | . O X
void WidenEdgeEyeSpace(const Anchor& anchor) {
  const GameState& state = anchor.State();
  if (state.SearchDepth >= 4 || !anchor.IsEnclosed() || EyeDigit(anchor.Status()) > ManyEyes) {
    return;
  }

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.X() == SecondLine && at.AreFree({{-1, 0}, {-1, 1}}) &&
           at.AreEmpty({{-1, -1}, {-1, -2}, {-1, 2}, {0, 1}, {0, 2}, {-1, 3}}) &&
           at.AreOwn({{1, 0}, {1, 1}, {1, 2}, {0, 3}}) && at.AreOther({{0, -1}, {1, 3}}) &&
           !at(0, -2).IsOwn() && (at(0, -1).Liberties() > 2 || at(0, -2).Mark() > SelfAtariPoint);
  });
  if (!match || !ChainHasNoWeakNeighbour(state, anchor.Other(), anchor.Chain())) return;

  const Shape& at = *match;
  anchor.Post(anchor.IsMovers() ? at(-1, 0) : at(-1, 1), anchor.GroupSize(), Reason{312});
}

// A cutting stone that seems lost would win the race by a block at a. The defender descends at b.
//   |   .
//   | . a X
//   | b @ O
//   | . X
void DescendBesideTroubledCutter(const Anchor& anchor) {
  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.X() == SecondLine && at.AreFree({{-1, 0}, {0, -1}}) &&
           at.AreEmpty({{-1, -1}, {-1, 1}, {0, -2}}) && at(1, 0).IsOwn() &&
           at(0, 1).IsSoundOther() && at(1, -1).IsOther(libs > 1) && at(1, -1).IsTroubled();
  });
  if (!match) return;

  const Point descent = (*match)(-1, 0);
  const Point block = (*match)(0, -1);
  if (block.LibertiesIfOther() > 2 && ReadThirdLibertyCapture(anchor, descent, block)) {
    anchor.Post(anchor.IsMovers() ? descent : block, 5, Reason{325});
  }
}

// Once a second-line stone is blocked from the side, descending no longer saves it.
void DescendWhileThereIsTime(const Anchor& anchor) {
  if (anchor.HasAtariNeighbour()) return;

  for (const Shape at : anchor.Copies(I, H, D, R3)) {
    const Point descent = at(-1, 0);
    if (at.X() != SecondLine || !descent.IsFree()) continue;

    const Point block = at.At(FindSecondLineBlock(at));
    if (block.LibertiesIfOther() > 2 && descent.LibertiesIfOwn() == 3 &&
        IsCapturedAfterOpponentStone(anchor.State(), at.Own(), block, descent)) {
      anchor.Post(anchor.IsMovers() ? descent : block, 5, Reason{325});
    }
  }
}

// An enclosed group blocks a first-line stone at b only if it can then capture a cut at c. The
// vital point is otherwise the jump to a.
//   -----------
//   X b . . .
//     @ . a
//     O c .
//     X O
void AnswerFirstLineHane(const Anchor& anchor) {
  if (!anchor.IsEnclosed() || !anchor.HasOnlyKoToCapture()) return;

  const auto fits = [](const Shape& at) {
    const Point cutter = at(0, 2);
    return at.Y() == SecondLine && at.AreFree({{2, 0}, {0, -1}}) && at(2, 0).IsTerritory() &&
           at.AreEmpty({{1, 0}, {1, -1}, {1, 1}, {2, -1}, {2, 1}, {3, -1}}) &&
           at(-1, -1).IsSoundOther(libs > 2) && at.AreOwn({{0, 1}, {1, 2}}) && cutter.IsOther() &&
           (cutter.IsSound() || cutter.Liberties() > 2);
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    const bool blocks = anchor.IsMovers() && IsCapturedAfterOpponentStone(
                                                 anchor.State(), at.Other(), at(0, -1), at(1, 1));
    anchor.Post(blocks ? at(0, -1) : at(2, 0), 5, Reason{327});
  }
}

// A chain that points at the edge descends, before an attachment underneath takes its room.
//   |   . . .
//   | . * @ O
void DescendFromThirdLineHead(const Anchor& anchor) {
  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.X() == ThirdLine && at(-1, 0).IsFree() && at(1, 0).IsOwn() &&
           at.AreEmpty({{-2, 0}, {0, -1}, {-1, -1}, {1, -1}}) &&
           (at(-1, 1).IsEmpty() || at(-1, 1).IsOther(libs > 1));
  });
  if (!match) return;

  const Shape& at = *match;
  if (at(1, -1).LibertiesIfOwn() == 3 ||
      IsChainCapturedAfterExchange(anchor.State(), at.Own(), at(-1, 0), at(-1, -1), anchor)) {
    anchor.Post(at(-1, 0), 3, Reason{326});
  }
}

// A wall that reaches the edge races a two-liberty stone in front of it. The attacker plays a, the
// defender b.
//   | O @ O
//   | a .
//   | b X
void PostEdgeExtensionPoint(const Anchor& anchor) {
  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.X() == SecondLine && at.AreOwn({{1, 0}, {-1, 0}}) && at(0, 1).IsEmpty() &&
           at.AreFree({{-1, 1}, {-1, 2}}) && at(0, 2).Liberties() == 2;
  });
  if (!match) return;

  const Shape& at = *match;
  const Point rival = at(0, 2);
  if (rival.IsOther() && at(-1, 2).LibertiesIfOwn() < 3 &&
      ReadRemainingLibertyForCapture(anchor, at(0, 1), at(-1, 1))) {
    anchor.Post(anchor.IsMovers() ? at(-1, 2) : at(-1, 1), anchor.Size() + rival.Size(),
                Reason{317});
  }
}

}  // namespace marlowin::rules2to4
