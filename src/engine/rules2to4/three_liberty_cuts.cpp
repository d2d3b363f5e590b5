#include "engine/rules2to4/three_liberty_cuts.h"

#include "engine/reading/chain_relations.h"
#include "engine/reading/neighbours.h"
#include "engine/reading/sequences.h"
#include "engine/reading/trial.h"
#include "engine/rules2to4/traps.h"

namespace marlowin::rules2to4 {
namespace {

// An enemy next to the point is short of liberties, with a point of attack chosen against it.
bool TouchesShortChainWithAtariPoint(const Point& point) {
  return AnyOf(point.Neighbours(), [](const Point& next) {
    return next.IsOther(libs < 3) && next.AtariLiberty() != NoPoint;
  });
}

// A cut is safe for the attacker: neither remaining liberty gives the chain room or a
// counterattack.
bool IsSafeAfterMarker(const Anchor& anchor, Cell cut) {
  const TwoLiberties left = FindTwoLiberties(anchor.State(), anchor, {cut});
  const auto leadsNowhere = [](const Point& liberty) {
    return !TouchesShortChainWithAtariPoint(liberty) && liberty.LibertiesIfOwn() <= 4;
  };
  return left && leadsNowhere(anchor.At(left.first)) && leadsNowhere(anchor.At(left.second));
}

// A cut gives atari to `partner`, which runs if that gains anything. A ladder then catches the
// anchor.
bool ReadLadderAfterBlock(const Anchor& anchor, Cell cut, Cell partner) {
  GameState& state = anchor.State();
  const Point escape = anchor.At(FindFirstLiberty(state, partner, {cut}));
  const TwoLiberties left = FindTwoLiberties(state, anchor, {cut});
  if (escape == NoPoint || !left) return false;

  const TrialStone cutter(state, anchor.Other(), cut);
  std::optional<TrialStone> run;
  if (escape.LibertiesIfOwn() > 2) run.emplace(state, anchor.Own(), escape);

  const LadderStart start = WeighAtarisOnBoard(anchor, left);
  return start.HasSafeAtari() && ReadEitherLadder(state, start);
}

// How to defend the cutting point (1, 0): by a hanging connection where the edge allows one.
Point ChooseConnection(const Shape& at) {
  if (!at.AreFree({{2, 0}, {2, -1}}) || at.Y() <= SecondLine) return at(1, 0);
  if (at(3, -1).IsEmpty()) return at(2, -1);
  if (at.Y() == FarSecondLine) return at(2, 0);

  const bool canHang = at(1, 1).IsFree() && !at(2, 1).IsOwn() && !at(1, 2).IsOwn() &&
                       (!at(0, 1).IsOwn() || at.X() == FarThirdLine);
  return canHang ? at(1, 1) : at(1, 0);
}

// The stone is plainly in danger when cut: it heads a bent chain that can be enclosed at e, or it
// has no friend next to it or a clear diagonal step away.
//   O @ .
//   O .
//   e .
bool HasOpenDiagonalExtension(const Shape& stone) {
  const auto canBeEnclosed = [](const Shape& at) {
    return at.AreOwn({{-1, 0}, {-1, 1}}) && at.AreEmpty({{1, 0}, {0, 1}, {0, 2}}) &&
           at(-1, 2).LibertiesIfOther() > 1;
  };
  const auto hasDiagonalLink = [](const Shape& at) {
    return at(1, 1).IsOwn() && at.AreEmpty({{1, 0}, {0, 1}});
  };
  return stone.AnyMatch({I, V, H, R2, D, R1, R3, A}, canBeEnclosed) ||
         (HasNoNeighbourOfColour(stone.State(), stone.Own(), stone) &&
          !stone.AnyMatch({I, V, H, R2}, hasDiagonalLink));
}

bool IsEndangeredByCut(GameState& state, const Point& stone, Cell cut) {
  return HasOpenDiagonalExtension(Shape(stone)) ||
         IsChainCapturedAfterBlock(state, stone.Own(), stone, cut);
}

// A bare third-line wall, blocked at its head, with no weak enemy to attack.
//   |   O O
//   | . . O
//   | . . O
//   | . . @
//   |     X
bool IsEdgeWallOfFour(const Point& head) {
  const auto fits = [](const Shape& at) {
    return at.X() == ThirdLine && at(0, 1).IsOther() &&
           at.AreEmpty({{-1, 0}, {-2, 0}, {-1, -1}, {-2, -1}, {-1, -2}, {-2, -2}}) &&
           at.AreOwn({{0, -1}, {0, -2}, {0, -3}, {-1, -3}});
  };
  return Shape(head).AnyMatch({I, V, H, R2, D, R1, R3, A}, fits) &&
         ChainHasNoWeakNeighbour(head.State(), head.Other(), head.Chain());
}

}  // namespace

// A cut at a, inside the anchor's own territory, would crawl along the wall and catch the anchor.
// The defender covers it at b.
//     O O O
//   @ a . .
//   . b .
void GuardCutInsideTerritory(const Anchor& anchor) {
  const auto fits = [](const Shape& at) {
    return at(1, 0).IsFree() && at(1, 0).IsTerritory() && at(1, -1).IsOwn(libs == 3) &&
           at.AreOwn({{2, -1}, {3, -1}}) && at.AreEmpty({{2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}}) &&
           at(0, 1).LibertiesIfOther() > 2;
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    if (IsChainCapturedAfterFourStones(anchor.State(), at.Own(), at(1, 0), at(1, 1), at(2, 0),
                                       at(3, 0), anchor)) {
      anchor.Post(anchor.IsMovers() ? at(1, 1) : at(1, 0), 5, Reason{339});
    }
  }
}

// A third-line cutting point lies on the border of the anchor's influence.
//   @ *
//   X O
void ConnectThirdLineCut(const Anchor& anchor) {
  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at(1, 0).KeyPoint() == key::SideMark(at.Own()) && at.Y() == ThirdLine &&
           at(0, 1).IsOther(libs > 1) && at(1, 1).IsOwn();
  });
  if (!match) return;

  const Point cut = (*match)(1, 0);
  if (cut.IsFree() && IsSafeAfterMarker(anchor, cut)) {
    anchor.Post(cut, anchor.Stake(), Reason{304});
  }
}

// The cutting point between a third-line stone and its hane, with the side open beyond it.
//   |   . @ X
//   |   . * O
//   |   . . .
//   |   . . .
void ConnectAlongThirdLine(const Anchor& anchor) {
  const auto fits = [](const Shape& at) {
    return at.X() == ThirdLine && at(1, 0).IsSoundOther() && at(1, 1).IsOwn() &&
           at(0, 1).IsFree() && at.AreEmpty({{-1, -1}, {-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}}) &&
           at.AreEmpty({{0, 2}, {0, 3}, {1, 2}, {1, 3}});
  };
  if (const auto at = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, fits)) {
    anchor.Post((*at)(0, 1), anchor.GroupSize(), Reason{307});
  }
}

// A hanging connection behind a second-line hane. Where that point is territory, the attacker
// clamps at a instead.
//   |   X @ O .
//   |   O . . .
//   | . a * .
//   |   . .
void HangBehindSecondLineHane(const Anchor& anchor) {
  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.X() == ThirdLine && at(1, 0).IsOwn() && at(-1, 0).IsSoundOther() &&
           at(-1, 1).IsOwn(libs == 3) && at.AreFree({{0, 2}, {-1, 2}}) &&
           at.AreEmpty({{2, 0}, {0, 1}, {0, 3}, {1, 1}, {2, 1}, {1, 2}, {-1, 3}, {-2, 2}});
  });
  if (!match) return;

  const Shape& at = *match;
  const bool clamps = anchor.IsOpponents() && at(0, 2).IsTerritory();
  anchor.Post(clamps ? at(-1, 2) : at(0, 2), 3, Reason{322});
}

// A strong stone peeps at a tiger's mouth whose three chains all have three liberties.
//   X @ .
//   O * O
//     X
void ConnectThreeShortChains(const Anchor& anchor) {
  const auto fits = [](const Shape& at) {
    return at(0, 1).IsFree() && at(-1, 1).IsOwn(libs == 3) && at(1, 1).IsOwn(libs == 3) &&
           at(0, 2).IsSoundOther(libs > 3) &&
           (at(-1, 1).GroupEyeDigit() < TwoEyes || at(1, 1).GroupEyeDigit() < TwoEyes);
  };
  const auto canBeCutOff = [](const Shape& at) {
    return at(-1, 0).IsSoundOther() && at(1, 0).LibertiesIfOther() > 1;
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {D, R1}}, fits)) {
    if (canBeCutOff(at) || canBeCutOff(at.FlipX())) {
      anchor.Post(at(0, 1), 3, Reason{324});
      return;
    }
  }
}

// The cut gives atari to a hane with two liberties, and then catches the anchor in a ladder.
//   X O
//   @ *
void GuardCutBesideShortHane(const Anchor& anchor) {
  const auto fits = [&](const Shape& at) {
    const Point hane = at(1, -1);
    return at(1, 0).IsFree() && hane.IsOwn(libs == 2) && at(0, -1).IsOther(libs > 1) &&
           (at(2, 0).IsStone() || !at(2, -1).IsOwn()) &&
           !(at(0, -2).IsEmpty() && at(1, -2).IsCapturableOutright()) &&
           IsExtensionSafeFromAtariCapture(anchor.State(), at.Other(), at(1, 0), hane.Chain()) &&
           ReadLadderAfterBlock(anchor, at(1, 0), hane);
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(anchor.IsMovers() ? ChooseConnection(at) : at(1, 0),
                anchor.Size() + at(0, -1).Size(), Reason{318});
  }
}

// Three chains round an enemy stone leave two cuts. The one at b gives atari, and the one at a
// would catch the anchor. Near the edge the defender hangs at c.
//     c
//   O b
//   X O
//   @ a
void GuardCutsRoundShortChain(const Anchor& anchor) {
  const auto fits = [](const Shape& at) {
    return at(1, -1).IsOwn(libs == 3) && at(0, -2).IsOwn(libs == 2) &&
           at(0, -1).IsOther(libs > 1) && at.AreFree({{1, 0}, {1, -2}});
  };
  const auto choose = [&](const Shape& at) {
    if (anchor.IsMovers() && at.X() == FarThirdLine && at(1, -3).IsFree()) return at(1, -3);
    return at(0, -1).Liberties() < 3 || at(1, -3).IsOther() ? at(1, -2) : at(1, 0);
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    if (IsRealThreat(anchor, at(1, 0)) && IsRealThreat(anchor, at(1, -2)) &&
        IsChainCapturedAfterBlock(anchor.State(), at.Own(), anchor, at(1, 0))) {
      anchor.Post(choose(at), anchor.Size(), Reason{319});
    }
  }
}

// The same shape where all three chains have three liberties, and both cuts are dangerous.
void GuardCutsRoundContactStone(const Anchor& anchor) {
  const auto fits = [&](const Shape& at) {
    const Point enemy = at(0, -1);
    return enemy.IsOther() && (enemy.Liberties() > 2 || enemy.IsSound()) &&
           at(0, -2).IsOwn(libs == 3) && at(1, -1).IsOwn(libs == 3) &&
           at.AreFree({{1, 0}, {1, -2}}) && IsRealThreat(anchor, at(1, 0)) &&
           IsRealThreat(anchor, at(1, -2)) && IsEndangeredByCut(anchor.State(), anchor, at(1, 0)) &&
           IsEndangeredByCut(anchor.State(), at(0, -2), at(1, -2));
  };
  for (const Shape at : anchor.FirstMatches({{I, H}, {D, R3}}, fits)) {
    const bool hangs = at.X() == FarThirdLine && anchor.IsMovers() && at(1, 1).IsFree();
    anchor.Post(hangs ? at(1, 1) : at(1, 0), anchor.Size(), Reason{320});
  }
}

// The same again, where the far chain has four liberties but the cut at n would net it.
//   @ X O O
//   * O n
void GuardCutsBesideNettableWall(const Anchor& anchor) {
  GameState& state = anchor.State();
  const auto fits = [&](const Shape& at) {
    const Point enemy = at(1, 0);
    const Point wall = at(2, 0);
    return enemy.IsOther() && (enemy.Liberties() > 2 || enemy.IsSound()) && wall.IsOwn(libs == 4) &&
           at(3, 0).IsOwn() && at(1, 1).IsOwn(libs == 3) && at.AreFree({{0, 1}, {2, 1}}) &&
           IsRealThreat(anchor, at(0, 1)) && HasNoWeakNeighbourChain(state, at.Other(), wall, 3) &&
           (IsThirdLineWallShape(wall) || IsEdgeNetShape(wall, at(2, 1))) &&
           IsEndangeredByCut(state, anchor, at(0, 1));
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    const bool hangs = at.Y() == FarThirdLine && anchor.IsMovers() && at(-1, 1).IsFree() &&
                       !at.AreOwn({{-1, 0}, {-2, 1}});
    anchor.Post(hangs ? at(-1, 1) : at(0, 1), anchor.Size(), Reason{321});
  }
}

// A second-line stone is all that joins two bare third-line walls.
//   |     O
//   | . @ X
//   |   * O
void ExtendUnderCutBetweenWalls(const Anchor& anchor) {
  const auto fits = [](const Shape& at) {
    return at.X() == SecondLine && at(1, 0).IsSoundOther() && at(1, -1).IsOwn(libs == 4) &&
           at(1, 1).IsOwn(libs == 4) && IsEdgeWallOfFour(at(1, -1)) && IsEdgeWallOfFour(at(1, 1));
  };
  for (const Shape at : anchor.FirstMatches({{I, H}, {D, R3}}, fits)) {
    if (at(0, 1).IsFree()) anchor.Post(at(0, 1), 5, Reason{321});
  }
}

}  // namespace marlowin::rules2to4
