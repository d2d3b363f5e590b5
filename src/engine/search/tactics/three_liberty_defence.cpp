#include "engine/search/tactics/three_liberty_defence.h"

#include "engine/reading/capture.h"
#include "engine/reading/trial.h"
#include "engine/search/tactics/reasons.h"
#include "engine/search/tactics/shape_defence.h"
#include "engine/search/tactics/shut_in.h"
#include "engine/search/tactics/three_liberties.h"

namespace marlowin::tactics {
namespace {

bool IsNotWorthDefending(const Point& chain) {
  const bool isEarlyEdgeStone =
      chain.State().MoveCount < 5 && chain.Size() < 3 && chain.Line() == 1;
  return isEarlyEdgeStone || (chain.IsHemmedIn() && chain.GroupEyeDigit() <= OneEye) ||
         IsChainShutIn(chain, 3);
}

// Beside a line of liberties there is room towards (1, 0): the move that makes shape there.
Cell FindShapeOnOpenSide(const Shape& side) {
  const std::array halves = BothSides(side);
  if (side(2, 0).IsFree() && AreStoneAndSpace(side.Own(), side(1, -1), side(1, 1))) {
    for (const Shape& at : halves) {
      if (!at(1, -1).IsFree()) continue;
      if (at(1, -2).IsEmpty()) return at(1, -1);
      return at(2, 1).IsEmpty() ? at(2, 0) : at(1, 0);
    }
    return NoPoint;
  }
  if (!side(2, 0).IsOwn() || !side.AreFree({{1, -1}, {1, 1}})) return NoPoint;
  for (const Shape& at : halves) {
    if (at(1, -2).IsEmpty() && !at(2, -1).IsOwn()) return at(1, -1);
  }
  return side(1, 0);
}

Cell FindLineMiddleDefence(GameState& state, const LibertyTrio& liberties) {
  const auto middle = FindLineOfLiberties(liberties);
  if (!middle) return NoPoint;
  if (const auto squeezed = FindSqueezedSide(state, *middle)) {
    const Shape& at = *squeezed;
    return at(2, -1).IsOwn() ? at(1, 1) : at(1, -1);
  }
  for (const Shape at : {*middle, middle->FlipX()}) {
    if (at(1, 0).IsFree() && at.X() < FarSecondLine) return FindShapeOnOpenSide(at);
  }
  return NoPoint;
}

// A clear jump leads to a strong friend, or an attacker next to the chain is lost already.
bool HasHelpAtHand(const Anchor& chain) {
  const auto offersHelp = [&](const Shape& at) {
    return at(1, 0).Status() == JudgedLost ||
           (at(2, 0).IsOwn(libs > 2) && !at(2, 0).SharesChainWith(chain) &&
            at.AreEmpty({{1, -1}, {1, 0}, {1, 1}}) && !at.AreOther({{0, -1}, {0, 1}}));
  };
  return AnyOf(StonesOf(chain),
               [&](const Point& stone) { return AnyOf(Sides(stone), offersHelp); });
}

// The attacker would be in atari there, or worse.
bool IsClosed(const Point& liberty) { return liberty.LibertiesIfOther() < 2; }

// The open liberty from which the attacker can approach a closed one; else `NoPoint`.
Cell FindApproach(const Block& block) {
  if (block.point.LibertiesIfOther() != 1) return NoPoint;
  return FirstOf(block.others, [&](const Point& other) {
    return AreOrthogonalNeighbours(other, block.point) && !IsClosed(other);
  });
}

// A closed liberty is a connection, or two of them cannot even be approached.
bool HasClosedLiberties(const Point& chain, const LibertyTrio& liberties) {
  int closed = 0;
  for (const Block& block : Blocks(liberties)) {
    if (!IsClosed(block.point)) continue;
    if (IsConnectingLiberty(chain, block.point)) return true;
    if (FindApproach(block) == NoPoint) ++closed;
  }
  return closed >= 2;
}

bool IsRoomy(const Liberty& liberty) { return liberty.room > 3; }

bool IsStuckOnEdge(const LibertyTrio& liberties) {
  return AllOf(liberties,
               [](const Liberty& liberty) { return liberty.Line() < 3 && !IsRoomy(liberty); });
}

bool IsInDanger(const Anchor& chain, const LibertyTrio& liberties) {
  // An attacker there would be short of room itself.
  const auto isOpenSecondLine = [](const Shape& at) {
    return at.X() == SecondLine && at.AreEmpty({{0, -1}, {0, 1}});
  };
  return AnyOf(Blocks(liberties), [&](const Block& block) {
    return NoneOf(Sides(block.point), isOpenSecondLine) && DoesBlockCatch(chain, block);
  });
}

// It needs one more stone beside it to be an eye.
bool IsEyePointOf(const Point& point) {
  const auto isOwn = [](const Point& stone) { return stone.IsOwn(); };
  const int needed = point.Line() == 1 ? 2 : 3;
  return CountOf(point.Neighbours(), isOwn) >= needed &&
         CountOf(point.Diagonals(), isOwn) >= needed;
}

// With a second closed liberty in hand, taking the approach point turns the first into an eye.
Cell FindEyeMaker(const LibertyTrio& liberties) {
  for (const Block& block : Blocks(liberties)) {
    const Cell approach = FindApproach(block);
    if (approach != NoPoint && AnyOf(block.others, IsClosed) && IsEyePointOf(block.point)) {
      return approach;
    }
  }
  return NoPoint;
}

// Extending on `block.point` trades it for a liberty that the attacker cannot fill and live.
bool IsCapturedAtRemainingLiberty(const Anchor& chain, const Block& block) {
  GameState& state = chain.State();
  const TrialStone extension(state, chain.Own(), block.point);
  const Cell gained = FindFirstLiberty(state, block.point, {block.others[0], block.others[1]});
  return gained != NoPoint && IsCapturedAfterPlay(state, chain.Other(), gained);
}

// Filling a false eye for that comes last, and a true eye is never filled.
Cell FindProtectedExtension(const Anchor& chain, const LibertyTrio& liberties) {
  Cell falseEye = NoPoint;
  for (const Block& block : Blocks(liberties)) {
    const bool isEye = block.point.Mark() == EyePoint;
    if (block.point.room != 3 || (isEye && !IsFalseEye(block.point)) ||
        !IsCapturedAtRemainingLiberty(chain, block)) {
      continue;
    }
    if (!isEye) return block.point;
    if (falseEye == NoPoint) falseEye = block.point;
  }
  return falseEye;
}

Cell FindDefence(const Anchor& chain) {
  const LibertyTrio liberties =
      MeasureLiberties(chain, [](const Point& liberty) { return liberty.LibertiesIfOwn(); });
  if (const Cell shape = FindLineMiddleDefence(chain.State(), liberties); shape != NoPoint) {
    return shape;
  }
  if (CountOf(liberties, IsRoomy) > 1 || IsStuckOnEdge(liberties) || HasHelpAtHand(chain) ||
      HasClosedLiberties(chain, liberties) || !IsInDanger(chain, liberties)) {
    return NoPoint;
  }

  if (const Cell extension = FirstOf(liberties, IsRoomy); extension != NoPoint) {
    const Cell shape = FindShapeDefencePoint(chain, chain.At(extension));
    return shape != NoPoint ? shape : extension;
  }
  const Cell eyeMaker = FindEyeMaker(liberties);
  return eyeMaker != NoPoint ? eyeMaker : FindProtectedExtension(chain, liberties);
}

}  // namespace

void PostDefendThreeLibertyChain(const Anchor& chain) {
  if (IsNotWorthDefending(chain)) return;
  if (const Cell defence = FindDefence(chain); defence != NoPoint) {
    chain.Post(defence, chain.Stake(), reason::ThreeLibertyDefence);
  }
}

}  // namespace marlowin::tactics
