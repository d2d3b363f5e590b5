#include "engine/search/tactics/last_move.h"

#include "engine/reading/chain_relations.h"
#include "engine/search/tactics/chain_view.h"
#include "engine/search/tactics/reasons.h"

namespace marlowin::tactics {
namespace {

// The shapes are seen from the last stone, so the mover's stones are "other".

bool IsInAtari(const Point& stone) { return stone.InAtari(); }

void CaptureAtariGiver(const Anchor& last) {
  if (last.InAtari() && last.AtariLiberty().IsFree() &&
      !HasNoNeighbourOfColourInAtari(last.State(), last.Other(), last)) {
    last.Post(last.AtariLiberty(), 1, reason::CounterCapture);
  }
}

// The one chain that was put in atari extends, and so gives atari in return.
void ExtendWithAtari(const Anchor& last) {
  if (last.Liberties() != 2 || last.Line() == 1) return;
  const Point victim = FindNeighbour(last, IsInAtari);
  const auto isSecondVictim = [&](const Point& stone) {
    return stone.InAtari() && !stone.SharesChainWith(victim);
  };
  if (victim == NoPoint || AnyOf(last.Neighbours(), isSecondVictim)) return;

  const Point liberty = victim.AtariLiberty();
  if (liberty.IsFree() && liberty.Line() > 1 && AreOrthogonalNeighbours(liberty, last) &&
      FindCapturableNeighbour(last.State(), last.Own(), victim.Chain()) != 0) {
    last.Post(liberty, victim.Size() + 2, reason::CounterAtari);
  }
}

// A first-line hane is blocked at a, unless the cut would then be dangerous: b gives way.
//   | .
//   | a b
//   | @ X
void BlockHane(const Anchor& last) {
  if (last.Liberties() != 2) return;
  for (const Shape at : AllViews(last)) {
    const Point wall = at(1, 0);
    if (at.X() != FirstLine || !wall.IsOther(libs > 1) || !wall.IsSound() ||
        !at.AreFree({{0, -1}, {1, -1}}) || !at(0, -2).IsEmpty()) {
      continue;
    }
    const bool wallHolds =
        wall.Liberties() > 2 || (at(2, 0).IsEmpty() && at(2, 0).LibertiesIfOwn() < 2);
    const bool canBlock = at(2, -1).IsOther() || (at(0, 1).Mark() != IllegalPoint && wallHolds);
    last.Post(canBlock ? at(0, -1) : at(1, -1), wall.GroupSize() + 2, reason::BlockHane);
  }
}

// A stone that has slid under the mover's on the open second line is blocked.
//   | . . .
//   | . * X
//   | . @
void BlockSecondLine(const Anchor& last) {
  if (last.Liberties() != 3) return;
  for (const Shape at : AllViews(last)) {
    if (at.X() == SecondLine && at(1, -1).IsOther() && at.AreFree({{0, -1}, {0, 1}}) &&
        at.AreEmpty({{0, -2}, {0, 2}, {-1, -2}, {-1, -1}, {-1, 0}, {-1, 1}, {-1, 2}, {1, -2}})) {
      last.Post(at(0, -1), at(1, -1).GroupSize() + 2, reason::BlockSecondLine);
    }
  }
}

// A group short of eyes is not let crawl along the second line.
void BlockWeakStone(const Anchor& last) {
  if (last.Liberties() < 3 || !LacksEyes(last)) return;
  for (const Shape at : AllViews(last)) {
    if (at.Y() == SecondLine && at(1, 0).IsFree() && at(1, -1).IsEmpty() &&
        !at.AnyOwn({{2, -1}, {2, 0}, {2, 1}}) &&
        (at(0, 1).IsSoundOther() || at(1, 1).IsSoundOther())) {
      last.Post(at(1, 0), last.GroupSize(), reason::BlockWeakStone);
      return;
    }
  }
}

// A first-line stone is covered from the second line: by a jump if the wall can afford it.
void CoverEdgeStone(const Anchor& last) {
  if (last.Liberties() < 2) return;
  for (const Shape at : AllViews(last)) {
    if (at.X() == FirstLine && at(1, 0).IsSoundOther() && at.AreFree({{1, -1}, {1, -2}}) &&
        at.AreEmpty({{0, -1}, {0, -2}, {0, -3}, {1, -3}, {2, -1}, {2, -2}})) {
      last.Post(at(1, 0).Liberties() > 2 ? at(1, -2) : at(1, -1), 2, reason::CoverEdgeStone);
      return;
    }
  }
}

// The side that is ahead takes no chances: it answers even a stone that it thinks lost.
void GuardLead(const Anchor& last) {
  const GameState& state = last.State();
  if (state.MoveCount <= 5 || state.ScoreMargin <= 3 || !last.IsTroubled()) return;

  const Point victim = FindNeighbour(last, IsInAtari);
  if (victim.IsMovers() && victim.AtariLiberty().LibertiesIfMovers() > 2) {
    last.Post(victim.AtariLiberty(), 5, reason::GuardLead);
  }
  const Point border = FindNeighbour(
      last, [&](const Point& point) { return point.KeyPoint() == state.OwnKeyMark(); });
  if (border.IsFree() && border.Status() == TerritoryOf(state.MoverColour())) {
    last.Post(border, 11, reason::GuardLead);
  }
}

}  // namespace

void PostAnswersToAtari(GameState& state) {
  const Anchor last(state, state.LastMove());
  CaptureAtariGiver(last);
  ExtendWithAtari(last);
}

void PostAnswersToLastMove(GameState& state) {
  const Anchor last(state, state.LastMove());
  BlockHane(last);
  BlockSecondLine(last);
  BlockWeakStone(last);
  CoverEdgeStone(last);
  GuardLead(last);
}

}  // namespace marlowin::tactics
