#include "engine/analysis/cutting_points.h"

#include "engine/analysis/influence.h"
#include "engine/reading/capture.h"
#include "engine/reading/nearby.h"
#include "engine/reading/neighbours.h"
#include "engine/reading/sequences.h"
#include "engine/reading/trial.h"

namespace marlowin::analysis {
namespace {

// --- The diagonal to (1, 1) ---

// Judges the cutting point (1, 0). It is safe when a stone there would be lost, but a ko or a
// snap-back next to it makes that reading worthless.
void JudgeDiagonalCut(GameState& state, const Shape& at) {
  const Point cut = at(1, 0);
  const Point otherCut = at(0, 1);
  if (!cut.IsEmpty()) return;

  const auto isKoOrBait = [](const Point& stone) {
    return stone.InAtari() && !stone.IsCapturableOutright();
  };
  if (isKoOrBait(at(1, -1)) || isKoOrBait(at(2, 0))) {
    if (otherCut.IsOther(libs > 1)) state.KeyPoint[cut] = key::SideMark(at.Own());
  } else if (IsCapturedAfterPlay(state, at.Other(), cut)) {
    Claim(state, at, {{1, 0}});
  } else if (otherCut.IsOther() && !otherCut.IsCapturableOutright()) {
    state.KeyPoint[cut] = key::SideMark(at.Own());
  }
}

void MarkDiagonal(GameState& state, const Shape& at) {
  if (!at(1, 1).IsOwn(libs > 1) || at.AnyOwn({{1, 0}, {0, 1}})) return;
  JudgeDiagonalCut(state, at);
  JudgeDiagonalCut(state, at.Transposed());
}

// --- The one-point jump to (2, 0) ---
//
//   f s f     g  the gap
//   @ g O     s  its sides
//   f s f     f  the flanks

// The opponent pushes into the gap and is blocked on the upper side: it cannot then cut on a flank.
bool IsInfluenceCutPoint(GameState& state, const Shape& at) {
  const Point gap = at(1, 0);
  const Point side = at(1, -1);
  const Point near = at(0, -1);
  const Point far = at(2, -1);
  if (near.IsOther() || far.IsOther()) return false;

  const auto isOpenSecondLine = [&](const Point& flank) {
    return flank.Line() == 2 && CountEmptyNeighbours(state, flank) == 3;
  };
  if (isOpenSecondLine(near) && isOpenSecondLine(far)) return true;

  const auto isCovered = [](const Point& flank) {
    return flank.IsOwn() || (flank.IsEmpty() && flank.LibertiesIfOther() < 3);
  };
  const bool isNearCovered = isCovered(near);
  const bool isFarCovered = isCovered(far);
  if ((isNearCovered && isFarCovered) || IsCapturedAfterPlay(state, at.Other(), gap)) return true;

  return (isNearCovered || isFarCovered) &&
         IsCapturedAfterExchange(state, at.Other(), gap, side, isNearCovered ? far : near);
}

// A peep from below threatens to push through.
bool IsPeepDangerous(GameState& state, const Shape& at) {
  const Point peep = at(1, 1);
  if (!at(1, -1).IsEmpty() || !peep.IsOther(libs > 1)) return false;

  // Against a peep with two liberties the block is an atari, which gains time for one flank.
  const bool blockGivesSecondAtari = at(0, -1).IsOther(libs == 2) || at(2, -1).IsOther(libs == 2);
  if (peep.Liberties() == 2 && (AreStoneAndSpace(at.Own(), at(0, -1), at(2, -1)) ||
                                (blockGivesSecondAtari && at(1, -1).LibertiesIfOwn() > 2))) {
    return false;
  }
  return !IsInfluenceCutPoint(state, at);
}

bool IsGapAttackedFromSide(GameState& state, const Shape& stone) {
  if (stone.AreOther({{1, -1}, {1, 1}})) return true;

  const auto sides = BothSides(stone);
  const auto isUndermined = [](const Shape& at) {
    return (EdgeDistance(at.Y()) == 1 && at(1, 1).IsOther(libs > 2)) ||
           (at(1, 1).IsOwn(libs == 1) && !at(1, -1).IsOwn());
  };
  return AnyOf(sides, isUndermined) ||
         AnyOf(sides, [&](const Shape& at) { return IsPeepDangerous(state, at); });
}

// A tiger's mouth with a strong stone in front of it, and neither of its diagonals protected.
//   f O f
//   @ . O
//   . X .
bool IsInfluenceEdge(GameState& state, const Shape& at) {
  const auto canBeCut = [&](const Point& flank, const Point& stone, const Point& otherFlank) {
    if (flank.IsOther(libs == 1)) return flank.EscapeLiberties() != 0;
    return flank.IsEmpty() && (stone.Liberties() < 3 ||
                               IsSafeAfterExchange(state, at.Other(), at(1, 0), otherFlank, flank));
  };
  return at(1, -1).IsOwn() && at(1, 1).IsOther(libs > 2) && !at.AnyOwn({{0, -1}, {2, -1}}) &&
         canBeCut(at(0, -1), at, at(2, -1)) && canBeCut(at(2, -1), at(2, 0), at(0, -1));
}

// Opposing stones stand on a flank at either side. When the opponent wedges into the gap, an atari
// from one side catches the flank stone there.
bool IsInfluenceWallBroken(GameState& state, const Shape& at, const Point& upper,
                           const Point& lower) {
  struct Attack {
    Point side;
    Point wall;
  };
  FixedList<Attack, 2> attacks;
  for (const Attack& attack : {Attack{at(1, -1), upper}, Attack{at(1, 1), lower}}) {
    if (attack.wall.Liberties() > 3 || attack.side.LibertiesIfOwn() < 3) continue;
    if (attack.wall.Liberties() == 2) return true;
    attacks.push_back(attack);
  }
  return AnyOf(attacks, [&](const Attack& attack) {
    const TrialStone wedge(state, at.Other(), at(1, 0));
    const TrialStone atari(state, at.Own(), attack.side);
    return IsChainCapturedAfterMove(state, at.Other(), attack.wall);
  });
}

// With both sides empty, the opponent cuts by wedging into the gap.
bool CanWedgeIntoGap(GameState& state, const Shape& at) {
  const auto isShortEnd = [&](int dx) {
    return at(dx, 0).Liberties() == 2 && !at.AnyOwn({{dx, -1}, {dx, 1}});
  };
  if (isShortEnd(0) || isShortEnd(2)) return true;

  for (const auto& [upperX, lowerX] : {std::pair{0, 0}, {2, 2}, {2, 0}, {0, 2}}) {
    const Point upper = at(upperX, -1);
    const Point lower = at(lowerX, 1);
    if (upper.IsOther(libs > 1) && lower.IsOther(libs > 1) &&
        !IsInfluenceWallBroken(state, at, upper, lower)) {
      return true;
    }
  }

  const auto isHostileFlank = [&](Offset offset) {
    const Point flank = at(offset);
    if (flank.IsEmpty()) return flank.LibertiesIfOther() > 3;
    return flank.IsOther(libs > 2) ||
           (flank.IsOther(libs == 2) &&
            at.AnyOther({{2 - offset.dx, offset.dy}, {1, 2 * offset.dy}}));
  };
  return AllOf(std::array<Offset, 4>{{{0, -1}, {2, -1}, {0, 1}, {2, 1}}}, isHostileFlank);
}

void MarkOnePointJump(GameState& state, const Shape& at) {
  if (!at(1, 0).IsEmpty() || !at(2, 0).IsOwn(libs > 1)) return;

  const bool areSidesEmpty = at.AreEmpty({{1, -1}, {1, 1}});
  if (areSidesEmpty) Claim(state, at, {{1, 0}});
  for (const int dy : {-1, 1}) {
    if (at(1, dy).IsEmpty() && (at(1, -dy).IsOther() || at(1, -dy).InAtari())) {
      Claim(state, at, {{1, dy}});
    }
  }
  if (at.SharesChainWith(at(2, 0))) return;

  int& gap = state.KeyPoint[at(1, 0)];
  if (areSidesEmpty ? CanWedgeIntoGap(state, at) : IsGapAttackedFromSide(state, at)) {
    gap = gap == key::None ? key::SideMark(at.Own()) : key::SharedSideMark;
  } else if (IsInfluenceEdge(state, at) || IsInfluenceEdge(state, at.FlipY())) {
    gap = key::InfluenceEdge;
  }
}

// --- The knight's move to (2, 1) ---
//
//   @ . a     A cut at c works together with an opposing stone at a.
//   . c O

bool CanCutFromAttachedStone(GameState& state, const Shape& at) {
  const Point attached = at(2, 0);
  if (!attached.IsOther(libs > 1) || AreStoneAndSpace(at.Own(), at(0, 2), at(1, 2))) return false;

  const bool canLinkUnderneath = at.Y() == FarThirdLine && at(2, 1).Liberties() > 3 &&
                                 at.AreEmpty({{0, 1}, {-1, 1}, {0, 2}, {1, 2}});
  if (canLinkUnderneath) return false;

  return attached.Liberties() == 2 ? !IsCapturedAfterFillingLiberty(state, at.Other(), at(1, 0),
                                                                    at(1, 1), attached.Chain())
                                   : !IsCapturedAfterPlay(state, at.Other(), at(1, 1));
}

// The opponent strikes at the waist with a stone behind it, and then cuts through.
bool CanStrikeAtWaist(GameState& state, const Shape& at) {
  return at(2, 0).IsEmpty() && at.AnyOther({{1, 2}, {0, 2}}) &&
         (!at(1, -1).IsOwn() || at.AnyOther({{2, -1}, {0, -1}})) &&
         CanDefendBothPointsAfterPlay(state, at, at(1, 0), at(2, 0), at(1, 1));
}

void MarkKnightsMove(GameState& state, const Shape& at) {
  if (!at(2, 1).IsOwn(libs > 1) || !at.AreEmpty({{1, 0}, {1, 1}}) || at.AnyOwn({{0, 1}, {2, 0}})) {
    return;
  }
  if (at(1, -1).IsOther(libs > 2) || at(2, 0).IsOther(libs > 2) || at(2, -1).IsOther(libs > 2)) {
    Claim(state, at, {{1, 1}});
  } else if (at.Liberties() > 2) {
    Claim(state, at, {{1, 0}});
  }
  if (at(1, 0).KeyPoint() != key::None || at(1, 1).KeyPoint() != key::None) return;

  for (const auto cuts : {CanCutFromAttachedStone, CanStrikeAtWaist}) {
    for (const Shape& end : {at, at.From(2, 1).FlipX().FlipY()}) {
      if (!cuts(state, end)) continue;
      state.KeyPoint[end(1, 1)] = key::SideMark(at.Own());
      return;
    }
  }
}

}  // namespace

// The owner cannot play in front of the gap without going into atari, but its opponent can.
//   . O .
//   @ g O
//   O . ?
void MarkJumpGapPoints(GameState& state) {
  const auto fits = [](const Shape& at) {
    return at.AreEmpty({{1, 0}, {1, 1}}) && at.AreOwn({{2, 0}, {1, -1}, {0, 1}}) &&
           at(2, 1).Liberties() > 1;
  };
  for (const Cell cell : StonesNewestFirst(state)) {
    if (state.Liberties[cell] != 2) continue;
    const Shape stone(state, cell);
    const auto at = stone.FirstMatch({I, V, H, R2, D, R1, R3, A}, fits);
    if (at && (*at)(1, 1).LibertiesIfOwn() == 1 && (*at)(1, 1).LibertiesIfOther() > 2) {
      state.KeyPoint[(*at)(1, 0)] = stone.IsMovers() ? state.OwnKeyMark() : key::OpponentGap;
    }
  }
}

// Half of the orientations are enough, as the stone at the other end has its turn too.
void MarkCloseLinks(GameState& state, const Shape& stone) {
  for (const Shape& at : stone.Copies(I, H)) MarkDiagonal(state, at);
  for (const Shape& at : stone.Copies(I, D)) MarkOnePointJump(state, at);
  for (const Shape& at : stone.Copies(I, V, D, R1)) MarkKnightsMove(state, at);
}

}  // namespace marlowin::analysis
