#include "engine/firsthit/marked_chains.h"

#include "engine/firsthit/first_fit.h"
#include "engine/reading/capture.h"

namespace marlowin::firsthit {
namespace {

bool IsHandledAtari(const Point& stone) {
  return stone.Status() == AtariHandled && !stone.IsKoStone();
}

// The first stone of the mover's next to the chain whose group has one eye at most.
Point FindEyelessNeighbour(const Anchor& anchor) {
  return FindNextToChain(anchor, [](const Point& next) {
    return next.IsMovers() && next.Status() > GroupIdStep &&
           EyeDigit(next.GroupMarkSnapshot()) <= OneEye;
  });
}

// A chain in atari touches this one, and is not shut in by a single group.
bool ChainHasUnflaggedAtariNeighbour(const Point& stone) {
  return ChainTouches(
      stone, [](const Point& next) { return next.InAtari() && next.EnclosingGroup() == NoStatus; });
}

// The liberty on which the chain would gain most, of those that the mover can safely take.
Cell FindBestEscapeForWeakChain(const Anchor& anchor) {
  GameState& state = anchor.State();
  Cell best = NoPoint;
  int mostLiberties = 0;
  for (const Cell stone : StonesOfChain(state, anchor.Chain())) {
    for (const Point& liberty : anchor.At(stone).Neighbours()) {
      if (!liberty.IsFree() || IsCapturedAfterPlay(state, anchor.Other(), liberty)) continue;
      if (const int liberties = liberty.LibertiesIfOwn(); liberties > mostLiberties) {
        best = liberty;
        mostLiberties = liberties;
      }
    }
  }
  return best;
}

}  // namespace

// Takes or saves a chain in atari whose liberty touches its own territory, or which touches another
// chain in atari.
Cell PlayAtariThatGainsPoints(const Anchor& anchor) {
  if (anchor.Status() != AtariHandled) return NoPoint;
  return FirstFit(anchor, {I, H, D, R3}, {1, 0}, [&](const Shape& at) {
    return at(1, 0).IsFree() &&
           (at(1, -1).IsOwnTerritory() || at(1, 1).IsOwnTerritory() || at(2, 0).IsOwnTerritory() ||
            at(-1, 0).InAtari() || at(0, 1).InAtari() || at(0, -1).InAtari()) &&
           (at.IsOpponents() || !IsCapturedAfterPlay(anchor.State(), at.Own(), at(1, 0)));
  });
}

// Takes or saves a chain in atari, unless it is a ko.
Cell PlayAtariLiberty(const Anchor& anchor) {
  return IsHandledAtari(anchor) && anchor.AtariLiberty().IsFree() ? anchor.AtariLiberty() : NoPoint;
}

// The same for a stone that stands on a diagonal of territory.
Cell PlayAtariLibertyByTerritory(const Anchor& anchor) {
  const auto isTerritory = [](const Point& point) { return point.IsTerritory(); };
  return AnyOf(anchor.Diagonals(), isTerritory) ? PlayAtariLiberty(anchor) : NoPoint;
}

// Takes the point at which the tactics would attack a chain of two liberties. Its owner needs the
// stone there to be safe, and may fill an eye for it.
Cell PlayPointOfAttack(const Anchor& anchor) {
  if (anchor.Status() != UnderAttack) return NoPoint;
  const Point point = anchor.AtariLiberty();
  if (point.IsTerritory()) return NoPoint;
  if (anchor.IsOpponents()) return point.IsFree() ? point : NoPoint;
  const bool isPlayable = point.IsFree() || point.Mark() == EyePoint;
  return isPlayable && !IsCapturedAfterPlay(anchor.State(), anchor.Own(), point) ? point : NoPoint;
}

// A dead or weak chain lies against a group of the mover's that lacks eyes, and is not shut in by
// that group alone. Starts to take it off.
Cell TightenOnWeakChain(const Anchor& anchor) {
  if (!anchor.IsOpponents(libs > 1) || !anchor.IsTroubled() ||
      anchor.EnclosingGroup() != NoStatus) {
    return NoPoint;
  }
  const Point rival = FindEyelessNeighbour(anchor);
  if (rival == NoPoint || ChainHasUnflaggedAtariNeighbour(rival)) return NoPoint;
  return FindBestEscapeForWeakChain(anchor);
}

}  // namespace marlowin::firsthit
