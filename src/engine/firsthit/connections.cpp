#include "engine/firsthit/connections.h"

#include "engine/firsthit/first_fit.h"
#include "engine/reading/capture.h"
#include "engine/reading/sequences.h"

namespace marlowin::firsthit {
namespace {

bool IsWeakGroup(const Point& stone) {
  return stone.Status() > HalfEnclosed && stone.GroupEyeDigit() < TwoEyes;
}

// The owner covers the cutting point at (0, -1) from as far away as the stones around allow.
Cell FindLightConnection(const Shape& at) {
  if (!at.AreFree({{0, -2}, {1, -1}})) return at(0, -1);
  if (at(1, 0).IsFree() && at(1, -2).IsOwn() && !at(2, 0).IsOther()) return at(1, 0);
  if (at(1, -2).IsFree() && at.AreEmpty({{2, -2}, {1, -3}, {3, -2}, {2, -3}}) &&
      at.Liberties() > 2 && at(-1, -1).Liberties() > 2) {
    return at(1, -2);
  }
  if (at(-1, -2).IsOwn() && at(1, 0).IsEmpty()) return at(1, -1);
  if (at(1, 0).IsOwn() && at(-1, -2).IsEmpty()) return at(0, -2);
  return at(0, -1);
}

bool HasTwoWeaknesses(GameState& state, const Shape& at) {
  const Point wedge = at(0, 1);
  const Point partner = at(-1, 1);
  const auto isWedgeSafe = [&] {
    return wedge.Liberties() > 2 || (wedge.Liberties() == 2 && wedge.Status() != UnderAttack &&
                                     wedge.Status() != JudgedLost && at(1, 1).LibertiesIfOwn() < 3);
  };
  const auto isPartnerInDanger = [&] {
    return partner.Liberties() == 2 ||
           (partner.Liberties() == 3 &&
            IsChainCapturedAfterOpponentStone(state, at.Own(), at(-1, 0), partner));
  };
  return at(2, 0).IsOwn() && partner.IsOwn() && wedge.IsOther() && at(0, -1).IsTerritory() &&
         at.AreFree({{1, 0}, {-1, 0}, {1, 1}}) &&
         (at.IsOpponents() || at(-1, 0).LibertiesIfOther() > 1) && isWedgeSafe() &&
         isPartnerInDanger();
}

}  // namespace

// Connects two diagonal stones of a group without two eyes, with atari on a stone that could cut.
//   O * X
//   . X @
Cell ConnectDiagonalWithAtari(const Anchor& anchor) {
  if (!anchor.IsOpponents(libs > 1)) return NoPoint;
  const auto isCutter = [](const Point& stone) {
    return stone.IsOwn(libs == 2) && stone.IsActive();
  };
  return FirstFit(anchor, {I, V, H, R2}, {-1, -1}, [&](const Shape& at) {
    return at(-1, 0).IsOther(libs > 1) && at(0, -1).IsOther(libs > 1) && at(-1, -1).IsFree() &&
           (isCutter(at(-2, -1)) || isCutter(at(-1, -2))) &&
           (at(-1, 0).GroupEyeDigit() < TwoEyes || at(0, -1).GroupEyeDigit() < TwoEyes) &&
           at(-1, -1).LibertiesIfOwn() > 1;
  });
}

// An opposing stone has pushed in between three stones. The owner connects at a; the opponent
// hanes at b.
//   O . . . .
//   . b O . .
//   . . X @ .
//   . . O a .
Cell AnswerPushIntoMouth(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || !anchor.IsSound()) return NoPoint;
  const auto fits = [](const Shape& at) {
    return at(-1, 0).IsOther(libs > 2) && at.AreOwn({{-1, -1}, {-3, -2}}) &&
           at(-1, 1).IsOwn(libs < 4) && at.AreFree({{0, 1}, {0, -1}, {-2, -1}}) &&
           at.AreEmpty({{0, 2}, {0, -2}, {1, -1}, {1, 1}, {-1, -2}, {-1, 2}, {1, 0}}) &&
           at.AreEmpty({{-2, -2}, {-3, -1}, {-2, -3}});
  };
  return FirstFitBySide(anchor, {I, V, H, R2, R1, D, A, R3},
                        {.owner = {0, 1}, .opponent = {-2, -1}}, fits);
}

// A chain of two liberties links up with a friend a knight's move away, by the hane at a if it can.
//   . O
//   * a
//   @ X
Cell LinkKnightsMove(const Anchor& anchor) {
  if (!anchor.IsMovers(libs == 2) || !anchor.IsActive()) return NoPoint;
  return anchor.FirstFound({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) -> Cell {
    const bool fits = at(1, 0).IsOther() && (at(1, 0).IsActive() || at(1, 0).Liberties() > 2) &&
                      at(0, -1).IsFree() && at(0, -2).IsEmpty() && at(1, -2).IsOwn(libs > 1) &&
                      !at.AnyOwn({{1, -1}, {-1, -2}});
    if (!fits) return NoPoint;
    const int cutterLiberties = at(0, -1).LibertiesIfOther();
    if (cutterLiberties < 2 || (at(1, -1).IsEmpty() && cutterLiberties > 2)) return NoPoint;
    return at(1, -1).IsFree() ? at(1, -1) : at(0, -1);
  });
}

// Two weak groups of one side meet on a diagonal that can be cut. The opponent cuts; the owner
// connects.
//   O *
//   . @
Cell ConnectWeakGroups(const Anchor& anchor) {
  if (anchor.Liberties() < 2 || !IsWeakGroup(anchor)) return NoPoint;
  const auto match = anchor.FirstMatch({I, D, V, R3}, [&](const Shape& at) {
    const Point partner = at(-1, -1);
    const Point cut = at(0, -1);
    return partner.IsOwn() && partner.Status() != at.Status() && IsWeakGroup(partner) &&
           cut.KeyPoint() == key::SideMark(at.Own()) && cut.IsFree() &&
           !IsCapturedAfterPlay(anchor.State(), at.Other(), cut);
  });
  if (!match) return NoPoint;
  return anchor.IsMovers() ? FindLightConnection(*match) : (*match)(0, -1);
}

// A stone has a cutting point at a on one side and a gap at b on the other. The opponent takes
// one; the owner connects at b, or at c where that also presses the wedged stone.
//   . t . .
//   a @ b O
//   O X c .
Cell MendTwoWeaknesses(const Anchor& anchor) {
  if (anchor.Liberties() != 3 || !anchor.IsSound()) return NoPoint;
  return anchor.FirstFound({I, V, H, R2, D, R1, R3, A}, [&](const Shape& at) -> Cell {
    if (!HasTwoWeaknesses(anchor.State(), at)) return NoPoint;
    if (at.IsMovers()) {
      const bool canPress =
          at(0, 1).Liberties() == 2 || at(2, 1).IsOwn() || at.AreEmpty({{2, 1}, {1, 2}});
      return canPress ? at(1, 1) : at(1, 0);
    }
    const Point partner = at(-1, 1);
    const bool isCutBetter = partner.Liberties() == 3 || at(2, 1).IsOther() || partner.Size() < 2;
    return isCutBetter ? at(-1, 0) : at(1, 0);
  });
}

}  // namespace marlowin::firsthit
