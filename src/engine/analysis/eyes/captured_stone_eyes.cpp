#include "engine/analysis/eyes/captured_stone_eyes.h"

#include "engine/reading/nearby.h"

namespace marlowin::eyes {
namespace {

bool IsStrongOtherOrEdge(const Point& point) { return point.IsOffBoard() || IsStrongOther(point); }

// --- A stone in atari ---

// With one flaw already, the eye needs every other diagonal. This one is open, or its guard is.
Cell FindLooseDiagonal(const EyeSite& stone, const Shape& diagonal) {
  if (!diagonal.IsEmpty()) return NoPoint;
  if (IsUnclaimed(diagonal)) return diagonal;

  for (const Shape& way : {diagonal, diagonal.Transposed()}) {
    const Point outer = way(1, 0);
    if (!outer.IsFree()) continue;
    const int liberties = CountLibertiesIfPlayedWithCaptures(stone.State(), stone.Own(), outer);
    if (liberties == 1) return diagonal;

    // The point between the stone and the diagonal; for the guard below the lower left diagonal,
    // the point above the stone counts instead.
    const Point inner = way.IsCopy(R1) ? stone(0, -1) : way(-1, 0);
    if (liberties == 2 && inner.IsEmpty() && outer.LibertiesIfOther() > 2) {
      return ByMover(stone, outer, diagonal);
    }
  }
  return NoPoint;
}

// The stone's friends are a jump away, and threaten to come to its last liberty.
//   . O X
//   @ . * .
//   . O X
bool CanBeJoinedByJump(const Shape& at) {
  const Point beyond = at(3, 0);
  const auto canSupport = [&](const Point& flank) {
    return flank.IsOffBoard() || flank.IsOther(libs > 2) ||
           (flank.IsOther(libs == 2) && (beyond.IsOffBoard() || beyond.IsOther(libs > 1)));
  };
  return at.AreEmpty({{1, 0}, {2, 0}}) && !AnyHolds(Beside(at, 1), at.Other()) && !beyond.IsOwn() &&
         AnyHolds(Beside(at, 2), at.Other()) && AllOf(Beside(at, 2), canSupport) &&
         at(1, 0).LibertiesIfOther() == 1;
}

Verdict JudgeStoneInAtari(const EyeSite& stone) {
  Point capturable = stone.At(NoPoint);
  for (const Point& diagonal : stone.Diagonals()) {
    if (diagonal.IsOther(libs == 1)) capturable = diagonal;
  }

  const int flaws = CountEyeFlaws(stone);
  if (flaws == 2 && capturable.AtariLiberty().IsFree()) {
    return stone.HalfEyeAt(capturable.AtariLiberty());
  }
  if (flaws >= 2) return NoEye;

  if (flaws == 1 && (capturable == NoPoint || capturable.IsKoStone())) {
    for (const Shape& diagonal : DiagonalViews(stone)) {
      if (const Cell point = FindLooseDiagonal(stone, diagonal); point != NoPoint) {
        return stone.HalfEyeAt(point);
      }
    }
  }

  const auto jump = stone.FirstMatch({I, H, D, R3}, CanBeJoinedByJump);
  if (!jump) return {};
  const Shape& at = *jump;
  return stone.HalfEyeAt(OwnerMoves(stone) && at(3, 0).IsEmpty() ? at(2, 0) : at(1, 0));
}

// --- A stone with more liberties ---

// The net round a stone on the edge has a hole on the diagonal.
//   | O *
//   | @ . O
//   | . O
bool HasHoleInEdgeNet(const Shape& at) {
  return at.X() == FirstLine && at(1, 0).IsEmpty() && at.AreOwn({{2, 0}, {0, -1}, {1, 1}}) &&
         IsUnclaimed(at(1, -1));
}

Verdict JudgeLooseStone(const EyeSite& stone) {
  if (const auto at = stone.FirstMatch({I, V, H, R2, D, R1, R3, A}, HasHoleInEdgeNet)) {
    return stone.HalfEyeAt((*at)(1, -1));
  }

  // A liberty whose guard has the opponent on both sides would be a false point of the eye.
  const auto isFalse = [](const Shape& liberty) {
    return liberty.IsEmpty() && liberty(1, 0).IsOwn() &&
           AllOf(Beside(liberty, 1), IsStrongOtherOrEdge);
  };
  const auto liberties = NeighbourViews(stone);
  const int falsePoints = CountOf(liberties, isFalse);
  if (falsePoints == 0) return {};
  return falsePoints == 1 ? stone.HalfEyeAt(FirstOf(liberties, isFalse)) : NoEye;
}

// --- Two lone stones in one space ---

bool TouchesKoStone(const Point& point) {
  return AnyOf(point.Neighbours(), [](const Point& stone) { return stone.IsKoStoneInAtari(); });
}

int HalfEyeByCaptureAt(const EyeSite& stone, Cell point) {
  stone.SetKeyPoint(point, key::EyeCapture);
  return HalfEye;
}

// The stone has a diagonal friend. `first` and `second` lie between them, and `first` is empty.
int ChooseEyeCapturePoint(const EyeSite& stone, const Point& first, const Point& second) {
  const auto leaves = [](const Point& point, int liberties) {
    return point.IsEmpty() && point.LibertiesIfOwn() == liberties;
  };
  for (const Point& point : {first, second}) {
    if (leaves(point, 0)) return TouchesKoStone(point) ? HalfEyeByCaptureAt(stone, point) : OneEye;
  }
  for (const Point& point : {first, second}) {
    if (leaves(point, 1) && analysis::IsSelfAtariBesidePoint(stone.State(), stone.Other(), point)) {
      return HalfEyeByCaptureAt(stone, point);
    }
  }
  if (leaves(first, 1) || leaves(second, 1)) return NoEye;
  if (!second.IsEmpty() || (first.LibertiesIfOther() == 1 && second.LibertiesIfOther() == 1)) {
    return HalfEyeByCaptureAt(stone, first);
  }
  return OneEye;
}

// If the dead side can join this stone to one that has been credited, the two eyes become one.
int JudgeSharedLiberties(const EyeSite& stone, const CellSet& judged) {
  const auto isJudged = [&](const Point& point) {
    return point.IsOther() && judged.Contains(point);
  };
  const auto isLongChain = [](const Point& point) { return point.IsOther() && point.Size() > 1; };

  for (const Shape at : stone.Copies(I, H, D, R3)) {
    const Point liberty = at(1, 0);
    const std::array around = {at(1, -1), at(1, 1), at(2, 0)};
    const int friends = CountOf(around, isJudged);
    if (friends == 0 || AnyOf(around, isLongChain) || liberty.LibertiesIfOther() == 0) continue;
    if (friends > 1) return NoEye;

    const int side = isJudged(at(1, 1)) ? 1 : -1;
    if (isJudged(at(2, 0)) || stone.InAtari() || at(1, side).InAtari()) {
      return HalfEyeByCaptureAt(stone, liberty);
    }
    const int value = ChooseEyeCapturePoint(stone, liberty, at(0, side));
    if (value < OneEye) return value;
  }
  return OneEye;
}

// --- A pair ---

struct PairEnd {
  int value;
  Cell decider = NoPoint;  // Of a half eye.
};

// `end` is one stone of the pair, with its back to the other. Once walled in, it is judged by the
// two corners ahead of it.
PairEnd JudgeDeadStoneEyePoint(const Shape& end) {
  const PointPair sides = Beside(end, 0);
  const PointPair corners = Beside(end, 1);
  const bool isWalledIn = end(1, 0).IsOwn() && AnyHolds(sides, end.Own()) &&
                          AllOf(sides, [](const Point& side) { return side.IsOwnOrEdge(); });
  if (!isWalledIn || AnyHolds(corners, end.Own())) return {OneEye};

  const int lostCorners = CountOf(corners, IsStrongOtherOrEdge);
  if (lostCorners == 2) {
    for (const Point& corner : corners) {
      if (corner.IsOther(libs == 1)) return {HalfEye, corner.AtariLiberty()};
    }
    return {NoEye};
  }
  if (lostCorners == 1) {
    const auto isDying = [](const Point& point) { return point.IsOther() && IsShortOfEyes(point); };
    for (const Shape at : {end.FlipY(), end}) {
      if (IsUnclaimed(at(1, 1)) && NoneOf(std::array{at(2, 1), at(1, 2), at(2, 2)}, isDying)) {
        return {HalfEye, at(1, 1)};
      }
    }
  }
  return {OneEye};
}

}  // namespace

int JudgeOneDeadStone(const EyeSite& stone, CellSet& judged) {
  if (const Verdict verdict = stone.InAtari() ? JudgeStoneInAtari(stone) : JudgeLooseStone(stone)) {
    return *verdict;
  }
  if (stone.GroupSize() >= 4) return OneEye;
  judged.Insert(stone);
  return JudgeSharedLiberties(stone, judged);
}

int JudgeTwoDeadStones(const EyeSite& stone) {
  const Point partner = FindNeighbour(stone, [](const Point& point) { return point.IsOther(); });
  const Shape nearEnd = Facing(partner, stone);
  const Shape farEnd = Facing(stone, partner);

  // Two stones are taken, and one is taken back.
  const auto isRetaken = [](const Point& point) {
    return point.IsEmpty() && analysis::IsLoneAtariNeighbour(point.State(), point.Other(), point);
  };
  if (stone.InAtari() && (AnyOf(stone.Neighbours(), isRetaken) || isRetaken(farEnd(1, 0)))) {
    return NoEye;
  }

  const PairEnd near = JudgeDeadStoneEyePoint(nearEnd);
  const PairEnd far = JudgeDeadStoneEyePoint(farEnd);
  if (near.value != OneEye && far.value != OneEye) return NoEye;
  const PairEnd& worse = near.value < far.value ? near : far;
  stone.MarkEyeMaker(worse.decider);
  return worse.value;
}

}  // namespace marlowin::eyes
