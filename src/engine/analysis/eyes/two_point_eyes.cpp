#include <algorithm>

#include "engine/analysis/eyes/space_end.h"
#include "engine/analysis/eyes/space_judges.h"
#include "engine/reading/nearby.h"

// Two points make one eye, as long as the opponent can push in at neither end nor from the side.
// The pair is written from left to right: its points are (0, 0) and (1, 0).

namespace marlowin::eyes {
namespace {

struct PairEnd : SpaceEnd {
  explicit PairEnd(const Shape& view) : SpaceEnd(view) {
    const Point corner = At(LastOpenCorner());
    if (!IsNeutral(corner) || AnyOf(OutsideCorner(corner), IsUnsupported)) return;
    (HasCornerInKo() ? isInKo : isWeak) = true;
  }

  bool isWeak = false;  // One move closes it.
  bool isInKo = false;  // The same, but that move takes a stone which can be taken back.
};

// The opponent has two of the three points round the one in front of `gap`; beside the edge, one.
bool IsNarrowed(const Shape& gap) {
  const PointPair flanks = Beside(gap, 1);
  const Point ahead = gap(2, 0);
  if (BothHold(flanks, gap.Other())) return true;
  if (AnyHolds(flanks, gap.Other()) && AnyHolds(flanks, OffBoard)) return true;
  return ahead.IsOther() && FindEmptyOpposite(flanks, gap.Other()) != NoPoint;
}

// The opponent can come down the lane in front of `gap`, and the far end has lost a corner.
bool IsOpenLane(const Shape& gap, const PointPair& farCorners) {
  return IsGap(gap) && (AnyOf(farCorners, IsLiveOther) || AnyHolds(farCorners, OffBoard)) &&
         gap(1, 0).IsEmpty() && IsNarrowed(gap);
}

class TwoPointEye {
 public:
  // `first` is the left or upper point.
  explicit TwoPointEye(const EyeSite& first)
      : site_(first),
        pair_(first.Copy(InSpace(first(1, 0)) ? I : D)),
        ends_{PairEnd(pair_.FlipX()), PairEnd(pair_.From(1, 0))},
        weakEnds_(CountOf(ends_, [](const PairEnd& end) { return end.isWeak; })) {}

  int Judge() {
    value_ = OneEye - CountOf(ends_, [](const PairEnd& end) { return end.IsClosed(); });
    if (value_ == NoEye || (value_ == HalfEye && weakEnds_ > 0)) return NoEye;

    if (value_ == OneEye) {
      if (const Verdict verdict = JudgeOpenEnds()) return *verdict;
    }
    if (value_ == HalfEye) {
      if (const Verdict verdict = JudgeGapOfHalfEye()) return *verdict;
      MarkHalfEye();
    } else if (const Verdict verdict = JudgeSqueezedPoint()) {
      return *verdict;
    }

    if (const Cell gap = FindGapUnderPressure(); gap != NoPoint) Lower(gap);
    CheckCorners();
    CheckSecondLineApproaches();
    if (value_ == OneEye && !OwnerMoves(site_)) MarkThrowIns();
    return std::max(value_, NoEye);
  }

 private:
  const PairEnd& Opposite(const PairEnd& end) const { return ends_[&end == &ends_[0] ? 1 : 0]; }

  // Only the first weakness is marked: with a second, no move saves the eye.
  void Lower(Cell point) {
    if (value_ == OneEye) site_.MarkEyeMaker(point);
    --value_;
  }

  Verdict JudgeOpenEnds() {
    if (weakEnds_ > 0) {
      if (const Verdict verdict = JudgeWeakEndOnEdge()) return verdict;
      if (const Verdict verdict = JudgeShortSideWalls()) return verdict;
      if (const Verdict verdict = JudgeCutAtFarEnd()) return verdict;
      if (weakEnds_ == 2 || ends_[0].isInKo || ends_[1].isInKo) {
        value_ = HalfEye;
        return {};
      }
    }
    return JudgeUnwalledEnd();
  }

  // On the edge, one end is weak and the other has no wall.
  Verdict JudgeWeakEndOnEdge() const {
    if (!RunsAlongEdge(pair_)) return {};
    for (const PairEnd& end : ends_) {
      if (end.isWeak && end.Wall().IsOwn() && IsGap(Opposite(end).Wall())) {
        return site_.HalfEyeAt(FirstOf(end.Corners(), IsNeutral));
      }
    }
    return {};
  }

  // With a wall short of liberties, a throw-in at a weak end makes it false.
  Verdict JudgeShortSideWalls() const {
    const auto anyHas = [](const auto& walls, int liberties) {
      return AnyOf(walls, [&](const Point& wall) { return wall.Liberties() == liberties; });
    };
    if (weakEnds_ == 2 && anyHas(pair_.Neighbours(), 2)) return NoEye;

    const PointPair sideWalls = Beside(pair_, 0);
    for (const PairEnd& end : ends_) {
      if (!end.isWeak) continue;
      const Point corner = end.At(end.LastOpenCorner());
      if (anyHas(sideWalls, 2) ||
          (anyHas(sideWalls, 3) && end.Wall().Liberties() == 2 && corner.LibertiesIfOwn() == 2)) {
        if (weakEnds_ == 2) return NoEye;
        if (OwnerMoves(site_)) return site_.HalfEyeAt(corner);
        site_.MarkVitalPoint(end);
        return HalfEye;
      }
    }
    return {};
  }

  // One end is weak, and at the other the opponent can cut off the same side wall.
  Verdict JudgeCutAtFarEnd() const {
    for (const PairEnd& end : ends_) {
      if (!end.isWeak || !AllOf(Opposite(end).Corners(), IsUnclaimed)) continue;
      for (const int side : {1, -1}) {
        const int liberties = pair_(0, side).Liberties();
        if ((liberties == 3 || liberties == 4) && pair_(1, side).Liberties() == liberties &&
            end(1, side).LibertiesIfOwn() == 3) {
          return site_.HalfEyeAt(Opposite(end)(1, side));
        }
      }
    }
    return {};
  }

  // One end has its wall; the other has only a gap, or runs into the edge with a gap beside it.
  Verdict JudgeUnwalledEnd() const {
    for (const PairEnd& walled : ends_) {
      if (!walled.Wall().IsOwn()) continue;
      const PairEnd& end = Opposite(walled);
      if (IsGap(end.Wall()) && !AnyHolds(end.Corners(), end.Own()) &&
          AnyOf(walled.Corners(), IsUnclaimed)) {
        return site_.HalfEyeAt(end.Wall());
      }
      if (!end.Wall().IsOffBoard() || weakEnds_ == 0) continue;
      const int first = &walled == &ends_[0] ? -1 : 1;
      for (const int side : {first, -first}) {
        const Point approach = end(-1, 2 * side);
        if (IsGap(end(0, side)) &&
            (approach.IsOther() || (approach.IsEmpty() && end(0, 3 * side).IsOther()))) {
          return site_.HalfEyeAt(end(0, side));
        }
      }
    }
    return {};
  }

  // A half eye with a gap at one end needs room to be closed one point further out.
  Verdict JudgeGapOfHalfEye() const {
    for (const PairEnd& end : ends_) {
      if (!IsGap(end.Wall())) continue;
      const bool hasRoom = end(2, 0).IsFree() && !AnyHolds(Beside(end, 2), end.Other());
      return hasRoom ? site_.HalfEyeAt(end(2, 0)) : NoEye;
    }
    return {};
  }

  // The corner of a weak end; or the closed end, where the owner cuts the false point off.
  void MarkHalfEye() const {
    for (const PairEnd& end : ends_) {
      if (end.isWeak) return site_.MarkEyeMaker(end.LastOpenCorner());
      if (end.IsClosed()) return site_.MarkVitalPoint(end);
    }
  }

  // One point of the pair has a gap on either side, and the opponent is near both. Against an
  // upright pair, a chain of two liberties in front of one gap is enough.
  Verdict JudgeSqueezedPoint() const {
    const Shape at = AllOf(Beside(pair_, 1), IsGap) ? pair_.From(1, 0) : pair_;
    if (!AllOf(Beside(at, 0), IsGap)) return {};

    const std::array gaps = {Facing(at, at(0, -1)), Facing(at, at(0, 1))};
    const auto facesShortChain = [](const Shape& gap) { return gap(1, 0).IsOther(libs == 2); };
    const auto isUnguarded = [&](const Shape& gap) {
      return facesShortChain(gap) || !AnyHolds(Beside(gap, 1), gap.Own());
    };
    const auto isApproached = [](const Shape& gap) { return AnyOf(Beside(gap, 1), IsLiveOther); };
    if (!AllOf(gaps, isUnguarded)) return {};
    if (!AllOf(gaps, isApproached) && !(at.IsCopy(D) && AnyOf(gaps, facesShortChain))) return {};

    const PointPair farCorners = Beside(at, InSpace(at(1, 0)) ? 2 : -2);
    if (OwnerMoves(site_) && AnyHolds(farCorners, at.Own()) && !AnyHolds(farCorners, at.Other())) {
      return site_.HalfEyeAt(at(0, 1));
    }
    site_.MarkVitalPoint(at);
    return HalfEye;
  }

  // Neither end has a wall or a stone to guard it; or the opponent has a lane to one of the sides.
  Cell FindGapUnderPressure() const {
    const auto isBare = [](const PairEnd& end) {
      return IsGap(end.Wall()) && !AnyHolds(Beside(end, 2), end.Own());
    };
    const auto isPressed = [](const PairEnd& end) { return IsPressedGap(end.From(1, 0)); };
    if (AllOf(ends_, isBare) && AnyOf(ends_, isPressed)) return ends_[0].Wall();

    for (const Shape at : site_.Copies(D, R1, I, V)) {
      const Shape gap = Facing(at, at(0, 1));
      if (at(1, 0).IsEmpty() && IsOpenLane(gap, Beside(at, 2)) &&
          NoneOf(Beside(gap, 1), IsUnsupported)) {
        return gap;
      }
    }
    for (const Shape at : BothSides(pair_)) {
      const Shape gap = Facing(at(1, 0), at(1, 1));
      if (IsOpenLane(gap, ends_[0].Corners()) && !IsUnsupported(at(0, 2))) return gap;
    }
    return NoPoint;
  }

  // The pair lies in a corner, along one edge, and the opponent comes along the other.
  //   +-------
  //   | e * X
  //   | e O X
  void CheckCorners() {
    if (site_.Line() != 1) return;
    for (const Orientation copy : AllOrientations) {
      const Shape at = Corner(site_.State(), copy, site_.Own());
      const Point gap = at(1, 0);
      if (site_ != std::min<Cell>(at, at(0, 1)) || !IsGap(gap)) continue;
      if (IsLiveOther(at(2, 0)) || IsLiveOther(at(2, 1))) {
        Lower(gap);
      } else if (IsGap(at(0, 2)) && IsUnsupportedOther(at(2, 0))) {
        Lower(ByMover(site_, gap, at(0, 2)));
      }
    }
  }

  void CheckSecondLineApproaches() {
    const auto hasOpenSide = [](const Shape& at) { return IsGap(at(0, 1)) && IsGap(at(1, 1)); };
    if (const auto at = site_.FirstMatch({V, I, D}, hasOpenSide)) CheckApproach(*at);
    if (const Shape at = site_.Copy(R1); hasOpenSide(at)) CheckApproach(at);
  }

  // The pair stands on the edge with one side open, and the second line leads up to that side.
  // The owner blocks further out when there is room; to the right of a pair on the lower edge, the
  // last point of that room lies on the edge.
  //   | e e
  //   | . .
  //   | . *
  void CheckApproach(const Shape& pair) {
    const Shape at = pair.X() == FirstLine ? pair : pair.From(1, 0).FlipX();
    if (at.X() != FirstLine || !at(1, 2).IsEmpty()) return;

    const Point farthest = at.IsCopy(R3) ? at(0, 4) : at(2, 4);
    if (!OwnerMoves(site_) || !at.AreEmpty({{2, 2}, {1, 3}, {2, 3}, {1, 4}}) ||
        !farthest.IsEmpty()) {
      Lower(at(1, 2));
    } else if (at(3, 2).IsOther() || at(3, 3).IsOther() || at(1, 5).IsOther()) {
      Lower(at(1, 3));
    } else {
      Lower(at(2, 3));
    }
  }

  // The eye stands, but a throw-in threatens the end wall, which is cut and short of liberties.
  // Whether extending would help the wall is not asked at an upper end that is open to the right.
  //   . . X .
  //   e * O O
  //   . O . .
  //   . O . .
  void MarkThrowIns() const {
    const auto isShortOfLiberties = [](const Shape& at) {
      if (!at.AreOwn({{1, 0}, {2, 0}, {0, 1}, {0, 2}}) || !at(1, 1).IsEmpty() ||
          !at(1, -1).IsOther()) {
        return false;
      }
      if (at(1, 0).Liberties() == 2) return at(2, 1).IsOwn() && at(1, 2).IsEmpty();
      return at(1, 0).Liberties() == 3 && at(2, 1).IsEmpty() && at(1, 2).IsOwn() &&
             (at.IsCopy(R3) || at(2, 1).LibertiesIfOwn() == 2);
    };
    for (const PairEnd& end : ends_) {
      if (isShortOfLiberties(end) || isShortOfLiberties(end.FlipY())) {
        site_.SetKeyPoint(end, key::TwoPointEye);
      }
    }
  }

  EyeSite site_;
  Shape pair_;
  std::array<PairEnd, 2> ends_;
  int weakEnds_;
  int value_ = OneEye;
};

}  // namespace

int JudgeTwoPointEye(const EyeSite& start) {
  const Cell partner = FindNeighbour(start, InSpace);
  return TwoPointEye(start.MovedTo(std::min<Cell>(start, partner))).Judge();
}

}  // namespace marlowin::eyes
