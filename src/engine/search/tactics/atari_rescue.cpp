#include "engine/search/tactics/atari_rescue.h"

#include "engine/reading/capture.h"
#include "engine/reading/chain_relations.h"
#include "engine/reading/ladder.h"
#include "engine/reading/sequences.h"
#include "engine/reading/trial.h"
#include "engine/search/tactics/atari_prospects.h"
#include "engine/search/tactics/chain_view.h"
#include "engine/search/tactics/lone_stones.h"
#include "engine/search/tactics/reasons.h"

namespace marlowin::tactics {
namespace {

// The point that takes a neighbour in atari; `NoPoint` if the chain has none.
Point CapturePoint(const Point& chain) { return chain.AtariNeighbour().AtariLiberty(); }

// Filling the ko is wasted if the stones that would take it are lost, or the group behind it is.
bool IsKoNotWorthFilling(const Point& stone) {
  if (!stone.IsKoStone()) return false;
  const Point liberty = stone.AtariLiberty();
  const auto isLostOrLiberty = [&](const Point& point) {
    return point == liberty || point.Status() == GivenUp;
  };
  const auto isInAtari = [](const Point& point) { return point.InAtari(); };
  const auto hasTwoLiberties = [](const Point& point) { return point.Liberties() == 2; };
  return AllOf(stone.Neighbours(), isLostOrLiberty) ||
         (CountOf(stone.Neighbours(), isInAtari) < 2 &&
          CountOf(liberty.Neighbours(), hasTwoLiberties) < 2 && TouchesEnclosedWeakGroup(liberty));
}

// A double atari that wins one of the attackers even if they take the stone.
//   @ X
//   X *
Cell FindCounterAtariPoint(const Anchor& stone) {
  GameState& state = stone.State();
  const Point liberty = stone.AtariLiberty();
  if (stone.Size() > 1 || stone.IsEnclosed() ||
      !HasNoNeighbourOfColourInAtari(state, stone.Other(), stone) ||
      AnyOf(liberty.Neighbours(), [](const Point& point) { return point.IsOwn(libs == 2); })) {
    return NoPoint;
  }
  for (const Shape at : Quadrants(stone)) {
    const Point first = at(1, 0);
    const Point second = at(0, 1);
    if (first.Liberties() != 2 || second.Liberties() != 2 || !at(1, 1).IsFree()) continue;
    const bool winsOne =
        !first.SharesChainWith(second) &&
        IsChainCapturedAfterStoneMoved(state, at.Other(), stone, at(1, 1), liberty, first, second);
    return winsOne ? at(1, 1) : NoPoint;
  }
  return NoPoint;
}

// Once `runner` has extended, a ladder catches the two-liberty chain through `target`.
bool IsCaughtAfterExtension(const Anchor& runner, const Point& target) {
  const Point first = target.TwoLibA();
  const Point second = target.TwoLibB();
  const bool canAtariOnFirst = first.LibertiesIfOther() > 1;
  const bool canAtariOnSecond = second.LibertiesIfOther() > 1;

  const TrialStone extension(runner.State(), runner.Own(), runner.AtariLiberty());
  const auto catches = [&](Cell atari, Cell escape) {
    return ReadLadder(
        runner.State(),
        {.defender = runner.Own(), .target = target, .atari = atari, .extension = escape});
  };
  return (canAtariOnFirst && catches(first, second)) ||
         (canAtariOnSecond && catches(second, first));
}

// Connecting to a two-liberty friend can cost another chain of that friend's group.
int ValueLostAfterExtension(const Anchor& stone) {
  Point partner = stone.At(NoPoint);
  for (const Point diagonal : stone.Diagonals()) {
    if (diagonal.IsOwn(libs == 2) && AreOrthogonalNeighbours(diagonal, stone.AtariLiberty())) {
      partner = diagonal;
    }
  }
  if (partner == NoPoint || partner.Status() == NoStatus) return 0;

  for (const Cell newest : EachChainOnce(stone.State())) {
    const Point chain = stone.At(newest);
    if (chain.Liberties() == 2 && chain.Status() == partner.Status() &&
        !chain.SharesChainWith(partner) && IsCaughtAfterExtension(stone, chain)) {
      return chain.Stake();
    }
  }
  return 0;
}

// A capture or a roomy extension.
Cell FindStrengtheningMove(const Anchor& chain) {
  if (CapturePoint(chain).IsFree()) return CapturePoint(chain);
  for (const Anchor stone : StonesOf(chain)) {
    const Point extension = FindNeighbour(
        stone, [](const Point& point) { return point.IsFree() && point.LibertiesIfOwn() > 3; });
    if (extension != NoPoint) return extension;
  }
  return NoPoint;
}

// Two stones on the edge are all that gives their attacker its second eye. They can be connected
// out once the friend above their liberty is stronger.
//   | O
//   | O X
//   | @ O     @ is the liberty
//   | .
Cell FindEdgeEscapeForAtariChain(const Anchor& pair) {
  const auto fits = [&](const Shape& at, int claimedAbove) {
    return at(0, -1).SharesChainWith(pair) && at(0, -2).SharesChainWith(pair) &&
           at(0, 1).IsEmpty() && at(1, -1).IsOther() && at(1, -1).IsEnclosed() &&
           at(1, -1).GroupEyeDigit() == TwoEyes &&
           (at(1, -3).IsOther() || at(1, -3).Status() > claimedAbove);
  };
  for (const Shape at : Sides(pair.AtariLiberty())) {
    if (at.X() == FirstLine && at(1, 0).IsOwn() &&
        (fits(at, NeutralRegion) || fits(at.FlipY(), Enclosed))) {
      return FindStrengtheningMove(Anchor(pair.State(), at(1, 0)));
    }
  }
  return NoPoint;
}

void PostRescueWithoutRunning(const Anchor& chain) {
  if (CapturePoint(chain).IsFree()) {
    chain.Post(CapturePoint(chain), chain.Stake(), reason::Rescue);
    SetChainCode(chain.State(), chain.Chain(), AtariHandled);
    return;
  }
  const Cell escape = chain.Size() == 2 ? FindEdgeEscapeForAtariChain(chain) : NoPoint;
  if (escape != NoPoint) chain.Post(escape, chain.Stake() + 3, reason::Rescue);
  SetChainCode(chain.State(), chain.Chain(), GivenUp);
}

// Extending would only fill an eye, and save no other chain.
bool IsPointWalledIn(const Point& chain, const Point& liberty) {
  return AllOf(liberty.Neighbours(), [&](const Point& wall) {
    return wall.IsOwnOrEdge() && (!wall.InAtari() || wall.SharesChainWith(chain));
  });
}

bool CanNeighbourEscapeAfterExtension(const Anchor& chain, const Point& victimsLiberty) {
  const int room = AttackerRoom(victimsLiberty);
  if (room != 2) return room > 2;
  const TrialStone extension(chain.State(), chain.Own(), chain.AtariLiberty());
  const TrialStone escape(chain.State(), chain.Other(), victimsLiberty);
  return !IsChainCapturedAfterMove(chain.State(), chain.Other(), victimsLiberty);
}

// The victim holds a second chain of ours in atari, diagonally from `stone`.
bool CaptureSavesFriend(const Point& stone, const Point& victim) {
  return AnyOf(AllViews(stone), [&](const Shape& at) {
    return at(1, 1).IsOwn(libs == 1) && !at(1, 1).SharesChainWith(stone) &&
           at(1, 0).SharesChainWith(victim);
  });
}

// Capturing is chosen when the extension is poor, or when the capture achieves more.
bool PrefersCapture(const Anchor& chain) {
  const Point liberty = chain.AtariLiberty();
  const Point victim = chain.AtariNeighbour();
  const Point capture = CapturePoint(chain);
  if (!capture.IsFree() || (victim.IsKoStone() && liberty.LibertiesIfOther() > 1)) return false;

  const Point last = chain.At(chain.State().LastMove());
  const bool coversLiberty = AreOrthogonalNeighbours(liberty, capture) &&
                             HasNoNeighbourOfColour(chain.State(), chain.Own(), capture);
  const bool threatensLastMove = last.Liberties() == 2 && AreOrthogonalNeighbours(last, capture);
  return !liberty.IsFree() || liberty.Line() == 1 || coversLiberty || threatensLastMove ||
         CaptureSavesFriend(chain, victim) || IsPointWalledIn(chain, liberty) ||
         CanNeighbourEscapeAfterExtension(chain, capture);
}

void PostExtendAtariChain(const Anchor& chain) {
  const Point liberty = chain.AtariLiberty();
  const int score = RateExtensionPoint(chain, liberty) + chain.Stake();
  if (PrefersCapture(chain)) {
    chain.Post(CapturePoint(chain), score, reason::Rescue);
  } else if (liberty.IsFree()) {
    chain.Post(liberty, score + (chain.HasAtariNeighbour() ? 2 : 0), reason::Rescue);
  }
}

bool CanRun(const Anchor& chain) {
  const int liberties = chain.EscapeLiberties();
  return liberties > 0 && (liberties != 2 || ValueLostAfterExtension(chain) < chain.Stake());
}

}  // namespace

void PostSaveAtariChain(const Anchor& chain) {
  GameState& state = chain.State();
  const int mark = chain.AtariLiberty().Mark();
  if (mark == KoBan || mark == CaptureBackTrap) return;
  if (chain.Size() == 1 && IsExpendableStone(chain)) {
    state.PointStatus[chain] = GivenUp;
    return;
  }
  if (IsKoNotWorthFilling(chain)) return;

  if (IsIdleKo(chain)) {
    state.PointStatus[chain] = AtariHandled;
  } else if (const Cell counter = FindCounterAtariPoint(chain); counter != NoPoint) {
    state.PointStatus[chain] = AtariHandled;
    chain.Post(counter, chain.Stake(), reason::Rescue);
  } else if (!CanRun(chain)) {
    PostRescueWithoutRunning(chain);
  } else {
    if (chain.Status() < Enclosed) SetChainCode(state, chain.Chain(), AtariHandled);
    if (!IsRunningPointless(chain)) PostExtendAtariChain(chain);
  }
}

}  // namespace marlowin::tactics
