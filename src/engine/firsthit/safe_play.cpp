#include "engine/firsthit/safe_play.h"

#include "engine/firsthit/first_fit.h"
#include "engine/firsthit/point_kinds.h"
#include "engine/firsthit/stage.h"

namespace marlowin::firsthit {
namespace {

// In all of these, "own" is the side to move.

// Takes the last stone, where it has given atari inside the mover's territory.
Cell CaptureIntruder(const Shape& last) {
  const Point liberty = last.AtariLiberty();
  const bool fits =
      last.InAtari() && liberty.IsFree() && liberty.IsOwnTerritory() &&
      AnyOf(last.Neighbours(), [](const Point& next) { return next.IsOwn(libs == 1); });
  return fits ? liberty : NoPoint;
}

// Connects a jump at which the last stone peeps, with territory behind it.
Cell AnswerPeep(const Shape& last) {
  return FirstFit(last, {I, H, D, R3}, {1, 0}, [](const Shape& at) {
    return at(1, 0).IsFree() && at(2, 0).IsEmpty() && at.AreOwn({{1, -1}, {1, 1}}) &&
           at(2, -1).IsOwnTerritory() && at(2, 1).IsOwnTerritory();
  });
}

// Takes the point to which the last stone would jump along the second line.
Cell StopSecondLineJump(const Shape& last) {
  if (last.Liberties() < 3) return NoPoint;
  return FirstFit(last, {I, V, H, R2, D, R1, R3, A}, {2, 0}, [](const Shape& at) {
    return at.Y() == SecondLine && at(2, 0).IsFree() && at(2, 0).IsOwnTerritory() &&
           at.AreEmpty({{1, 0}, {3, 0}, {1, 1}, {2, 1}}) && !at(3, 1).IsOther();
  });
}

// Connects a chain of two liberties at whose cutting point the last stone aims.
Cell ConnectShortChain(const Shape& last) {
  if (last.Liberties() < 3) return NoPoint;
  return FirstFit(last, {I, V, H, R2, D, R1, R3, A}, {1, 0}, [](const Shape& at) {
    return at(1, 0).IsFree() && at(2, 0).IsSoundOwn(libs == 2) && at(1, 1).IsOwn() &&
           !at(1, 1).SharesChainWith(at(2, 0)) && at(2, 1).IsOther(libs > 1);
  });
}

// Closes the mover's border anywhere round the last stone's chain.
Cell CloseBorderNearby(const Shape& last) {
  const GameState& state = last.State();
  return FirstAnswer(StonesOfChain(state, last.Chain()), [&](Cell stone) {
    return FirstOf(Surroundings(stone), [&](Cell cell) {
      const Point point = last.At(cell);
      return point.KeyPoint() == state.OwnKeyMark() && point.IsFree() &&
             point.Status() != TerritoryOf(point.Other());
    });
  });
}

// Connects any peeped jump that borders the mover's territory.
Cell ConnectPeepedJump(const Anchor& anchor) {
  if (!anchor.IsMovers()) return NoPoint;
  return FirstFit(anchor, {I, V, D, R1}, {1, 0}, [](const Shape& at) {
    return IsOpen(at(1, 0)) && at(2, 0).IsOwn() && at(1, 1).IsEmpty() && at(1, -1).IsSoundOther() &&
           (at(0, 1).IsOwnTerritory() || at(2, 1).IsOwnTerritory());
  });
}

}  // namespace

// With a lead of more than three points, answers the last stone as solidly as it can, and
// then mends a peeped jump anywhere. After a pass there is no last stone to answer.
Cell PlaySafeWhenAhead(GameState& state) {
  if (state.ScoreMargin <= 3) return NoPoint;
  if (state.LastMove() != Pass) {
    const Shape last(state, state.LastMove(), state.MoverColour());
    for (const auto answer :
         {CaptureIntruder, AnswerPeep, StopSecondLineJump, ConnectShortChain, CloseBorderNearby}) {
      if (const Cell point = answer(last); point != NoPoint) return point;
    }
  }
  return OnStones<ConnectPeepedJump>(state);
}

}  // namespace marlowin::firsthit
