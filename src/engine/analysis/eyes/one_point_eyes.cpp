#include "engine/analysis/eyes/open_walls.h"
#include "engine/analysis/eyes/space_judges.h"
#include "engine/reading/capture.h"
#include "engine/reading/chain_relations.h"

// A single point is an eye when its owner holds three of its four diagonals, or all those that the
// edge leaves. Its four neighbours are its walls, whether or not a stone stands there yet.

namespace marlowin::eyes {
namespace {

bool IsOtherInAtari(const Point& point) { return point.IsOther(libs == 1); }

// The opponent could play here without being in atari.
bool IsOpenToAttack(const Point& point) { return point.LibertiesIfOther() > 1; }

// The opponent can never hold this diagonal.
bool IsSecured(GameState& state, const Shape& diagonal) {
  if (diagonal.IsOwn() || diagonal.Status() > BlackSide || IsUnsupported(diagonal) ||
      AnyOf(Outside(diagonal), IsUnsupportedOther)) {
    return true;
  }
  return diagonal.IsEmpty() &&
         NoneOf(Outside(diagonal), [](const Point& outer) { return outer.IsOwn(libs == 1); }) &&
         IsCapturedAfterPlay(state, diagonal.Other(), diagonal);
}

// The wall is one of the last liberties of a doomed chain, and may have to be filled to take it.
bool TouchesUnsupportedStone(const Shape& wall) {
  return AnyOf(Beside(wall, 0), IsUnsupported) || IsUnsupported(wall(1, 0));
}

// The opponent has diagonals enough to make the eye false, unless one of them can be taken.
int JudgeFalseEye(const EyeSite& eye, int lostDiagonals) {
  if (lostDiagonals > 2) return NoEye;
  for (const Point& diagonal : eye.Diagonals()) {
    if (!IsOtherInAtari(diagonal)) continue;
    if (diagonal.IsKoStone()) eye.State().KoStone[diagonal.Chain()] = KoOnEyeDiagonal;
    if (diagonal.IsKoStone() || diagonal.EscapeLiberties() != 0) return HalfEye;
  }
  return NoEye;
}

// An eye that the opponent has not yet made false.
class OnePointEye {
 public:
  OnePointEye(const EyeSite& eye, int lostDiagonals)
      : eye_(eye),
        walls_(NeighbourViews(eye)),
        diagonals_(DiagonalViews(eye)),
        lost_(lostDiagonals) {
    for (const Shape& diagonal : diagonals_) {
      if (!IsSecured(eye.State(), diagonal)) continue;
      ++secured_;
      if (diagonal.IsEmpty()) guarded_.push_back(diagonal);
    }
  }

  int Judge() {
    if (const Verdict verdict = JudgeOnEdge()) return *verdict;
    if (const Verdict verdict = JudgeTwoFreeDiagonals()) return *verdict;
    if (const Verdict verdict = JudgeRaceOnDiagonal()) return *verdict;
    if (const Verdict verdict = JudgeGuardedDiagonals()) return *verdict;

    int value = CountDiagonals();
    if (const Verdict verdict = FindLastChance(value)) return *verdict;

    for (const Shape at : eye_.Copies(I, H, D, R3)) {
      if (!at(1, 0).IsEmpty()) continue;
      const WallThreat threat = FindWallThreat(at, value == OneEye);
      if (threat.danger == Danger::None) continue;
      if (value == OneEye) eye_.MarkEyeMaker(threat.point);
      if (threat.danger == Danger::Decisive) return HalfEye;
      --value;
    }

    if (value == OneEye) return ConfirmEye();
    if (value == HalfEye) return hangsOnDiagonal_ ? JudgeDecidingDiagonal() : ConfirmHalfEye();
    return NoEye;
  }

 private:
  bool IsWalledIn() const {
    return NoneOf(walls_, [](const Point& wall) { return wall.IsEmpty(); });
  }

  // One move cannot make two eyes: a point that another eye already needs is no use to this one.
  bool ClaimDiagonal(Cell diagonal, int code) const {
    const bool isTaken = eye_.At(diagonal).KeyPoint() == key::EyeMaker(eye_.Own());
    eye_.SetKeyPoint(diagonal, isTaken ? key::DoubleEyeMaker(eye_.Own()) : code);
    return !isTaken;
  }

  // On the edge every diagonal is needed.
  Verdict JudgeOnEdge() {
    if (eye_.Line() != 1) return {};

    if (secured_ < 4) {
      const Cell neutral = FirstOf(diagonals_, IsNeutral);
      if (neutral != NoPoint && !ClaimDiagonal(neutral, key::EyeMaker(eye_.Own()))) return NoEye;
      const auto leaksIntoTerritory = [](const Shape& wall) {
        return wall.IsEmpty() && AnyOf(Beside(wall, 0), [](const Point& diagonal) {
                 return diagonal.Status() > EndangeredEyePoint;
               });
      };
      return AnyOf(walls_, leaksIntoTerritory) ? NoEye : HalfEye;
    }

    if (AnyOf(walls_, [](const Shape& wall) { return IsGap(wall) && IsLiveOther(wall(1, 0)); })) {
      return {};
    }
    const Cell neededWall = FirstOf(
        walls_, [](const Shape& wall) { return wall.IsEmpty() && TouchesUnsupportedStone(wall); });
    if (neededWall == NoPoint) {
      hangsOnDiagonal_ = true;
      return {};
    }
    for (const Shape& wall : walls_) {
      if (IsGap(wall) && wall(1, 0).IsFree() && wall(2, 0).IsOther()) {
        return eye_.HalfEyeAt(wall(1, 0));
      }
    }
    return eye_.HalfEyeAt(neededWall);
  }

  // Two free diagonals are usually miai; not when the opponent takes one of them with atari.
  Verdict JudgeTwoFreeDiagonals() {
    if (secured_ != 2 || lost_ != 0) return {};

    const auto isFree = [](const Point& diagonal) { return diagonal.IsFree(); };
    const auto givesAtari = [](const Shape& diagonal) {
      return diagonal.IsFree() && AnyOf(Inside(diagonal), HasTwoLiberties);
    };
    if (AnyOf(diagonals_, isFree)) hangsOnDiagonal_ = true;

    const auto& [northWest, southWest, northEast, southEast] = diagonals_;
    Cell atari = FirstOf(std::array{northWest, southEast}, givesAtari);
    Cell other = FirstOf(std::array{northEast, southWest}, isFree);
    if (atari == NoPoint || other == NoPoint) {
      atari = FirstOf(std::array{southWest, northEast}, givesAtari);
      other = FirstOf(std::array{southEast, northWest}, isFree);
    }
    if (!IsUnclaimed(eye_.At(atari)) || !IsUnclaimed(eye_.At(other))) return {};
    return eye_.HalfEyeAt(eye_.At(atari).LibertiesIfOwn() == 2 ? other : atari);
  }

  // A doomed stone on a diagonal is not yet caught while a wall has only two liberties itself.
  Verdict JudgeRaceOnDiagonal() const {
    if (secured_ != 3) return {};
    const Point doomed = eye_.At(FirstOf(diagonals_, [](const Point& diagonal) {
      return IsUnsupported(diagonal) && diagonal.Liberties() >= 2;
    }));
    const Point wall = eye_.At(FirstOf(walls_, HasTwoLiberties));
    if (doomed == NoPoint || wall == NoPoint) return {};

    const Point outerLiberty = wall.LibertyBesides(eye_);
    if (!(OwnerMoves(eye_) ? IsOpenToAttack(outerLiberty) : outerLiberty.IsFree())) return {};
    if (doomed.Liberties() > 2) return eye_.HalfEyeAt(outerLiberty);
    if (doomed.TwoLibA().IsFree()) return eye_.HalfEyeAt(doomed.TwoLibA());
    return {};
  }

  // An empty diagonal is safe only as long as the stones that guard it are.
  Verdict JudgeGuardedDiagonals() const {
    if (guarded_.empty() || !IsWalledIn()) return {};
    if (secured_ == 2 && guarded_.size() == 1) return JudgeCrampedWalls();
    if (secured_ == 3 && guarded_.size() == 1 && lost_ == 1) return JudgeOneGuardedDiagonal();
    if (secured_ == 3 && guarded_.size() == 2) return JudgeTwoGuardedDiagonals();
    return {};
  }

  // Connecting on a diagonal would leave the walls short of liberties.
  Verdict JudgeCrampedWalls() const {
    const int openCount = CountOf(diagonals_, IsOpenToAttack);
    for (const Shape& diagonal : diagonals_) {
      if (openCount == 2 && diagonal.LibertiesIfOwn() == 2 &&
          NoneOf(Outside(diagonal), [](const Point& outer) { return outer.IsOther(libs < 3); })) {
        return NoEye;
      }
      if (openCount == 3 &&
          AllOf(Inside(diagonal), [](const Point& wall) { return wall.Liberties() == 3; }) &&
          diagonal.LibertiesIfOwn() == 3) {
        const Cell other = FirstOf(diagonals_, [&](const Point& point) {
          return point != diagonal && !guarded_.contains(point) && IsOpenToAttack(point);
        });
        if (other != NoPoint) return eye_.HalfEyeAt(other);
      }
    }
    return {};
  }

  // The opponent has one diagonal, and can undermine the guard of another. The owner does best to
  // take the first one back, if it is in atari.
  Verdict JudgeOneGuardedDiagonal() const {
    const Point capturable = eye_.At(FirstOf(diagonals_, IsOtherInAtari));
    if (OwnerMoves(eye_) && capturable == NoPoint) return OneEye;

    for (const Shape& diagonal : diagonals_) {
      if (!diagonal.IsEmpty() || diagonal.Mark() >= EyePoint || IsOpenToAttack(diagonal)) continue;
      if (const Cell attack = FindAttackOnGuard(diagonal); attack != NoPoint) {
        return eye_.HalfEyeAt(ByMover(eye_, capturable.AtariLiberty(), attack));
      }
    }
    return {};
  }

  static Cell FindAttackOnGuard(const Shape& diagonal) {
    const int liberties = diagonal.LibertiesIfOwn();
    for (const Point& outer : Outside(diagonal)) {
      if (liberties == 1 && outer.IsOther(libs == 2)) {
        for (const Point& extension : {outer.TwoLibA(), outer.TwoLibB()}) {
          if (extension.LibertiesIfOther() > 2) return extension;
        }
      }
      if (liberties == 2 && outer.IsFree() &&
          CountLibertiesIfPlayedWithCaptures(outer.State(), outer.Other(), outer) > 2) {
        return outer;
      }
    }
    return NoPoint;
  }

  // One diagonal is open, so the opponent needs only to undermine one of the two guarded ones.
  Verdict JudgeTwoGuardedDiagonals() const {
    for (const Shape& diagonal : diagonals_) {
      const auto isOpenElsewhere = [&](const Point& point) {
        return point != diagonal && IsOpenToAttack(point);
      };
      if (!guarded_.contains(diagonal) || NoneOf(diagonals_, isOpenElsewhere)) continue;

      const int liberties = diagonal.LibertiesIfOwn();
      if (liberties == 3) {
        const Cell peep = FirstOf(Outside(diagonal), [](const Point& outer) {
          return outer.IsEmpty() && outer.Status() < EndangeredEyePoint;
        });
        if (peep != NoPoint) return eye_.HalfEyeAt(ByMover(eye_, FindDefence(), peep));
      }
      for (const Point& outer : Outside(diagonal)) {
        if (liberties == 3 && outer.IsOwn(libs == 2)) return JudgeShortGuard(outer, diagonal);
        if (liberties == 2 && outer.IsOther(libs == 2)) return JudgeIntruder(outer, diagonal);
      }
    }
    return {};
  }

  // The open diagonal on which the owner also takes a liberty from a doomed chain.
  Cell FindDefence() const {
    return FirstOf(diagonals_, [](const Shape& diagonal) {
      return AnyOf(Outside(diagonal), IsUnsupported) && IsOpenToAttack(diagonal);
    });
  }

  // The eye falls if the opponent plays `attack` against `chain`. Without a chain there is nobody
  // to warn.
  int HalfEyeByAttack(const Point& chain, Cell attack) const {
    if (OwnerMoves(eye_)) return eye_.HalfEyeAt(FindDefence());
    if (chain != NoPoint) eye_.State().EyeCapturePoint[chain.Chain()] = attack;
    return HalfEye;
  }

  // An own stone that guards the diagonal can be put in atari.
  Verdict JudgeShortGuard(const Point& guard, Cell diagonal) const {
    const Point atari = guard.LibertyBesides(diagonal);
    return IsOpenToAttack(atari) ? HalfEyeByAttack(guard, atari) : Verdict{};
  }

  // An opposing stone beside the diagonal can gain liberties, by extending or by capturing.
  Verdict JudgeIntruder(const Point& intruder, Cell diagonal) const {
    const Point extension = intruder.LibertyBesides(diagonal);
    if (!extension.IsEmpty()) return {};
    if (extension.LibertiesIfOther() > 2) {
      return eye_.HalfEyeAt(ByMover(eye_, FindDefence(), extension));
    }
    const GameState& state = eye_.State();
    const ChainId prey = FindCapturableNeighbour(state, eye_.Own(), intruder.Chain());
    if (state.ChainSize[prey] <= 1) return {};
    return HalfEyeByAttack(eye_.At(FirstOf(walls_, HasTwoLiberties)), state.AtariLiberty[prey]);
  }

  // The value by the diagonals alone.
  int CountDiagonals() {
    const int lead = secured_ - lost_;
    if (lead >= 2) return OneEye;
    if (lead < 1) return NoEye;
    hangsOnDiagonal_ = true;
    return HalfEye;
  }

  // For less than an eye: a neutral diagonal that the owner takes with a threat, or that shuts out
  // a stone beside an empty wall.
  Verdict FindLastChance(int value) const {
    if (value == OneEye) return {};

    if (secured_ == lost_ && (lost_ == 0 || IsWalledIn())) {
      const Cell threat = FirstOf(diagonals_, [&](const Point& diagonal) {
        return IsNeutral(diagonal) &&
               analysis::IsEyeSpoilingPoint(eye_.State(), eye_.Own(), diagonal);
      });
      if (threat != NoPoint) return eye_.HalfEyeAt(threat);
    }
    if (secured_ == 0) return {};

    const auto block = eye_.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
      return at(1, 0).IsEmpty() && at(2, 0).IsOwn() && IsNeutral(at(1, -1)) &&
             (IsLiveOther(at(2, -1)) || IsLiveOther(at(1, -2)));
    });
    return block ? eye_.HalfEyeAt((*block)(1, -1)) : Verdict{};
  }

  // A half eye that one more diagonal completes.
  int JudgeDecidingDiagonal() const {
    for (const Point& diagonal : diagonals_) {
      if (IsLiveOther(diagonal) && diagonal.InAtari() && !diagonal.IsKoStone()) {
        eye_.State().EyeCaptureMark[diagonal.Chain()] = CaptureMakesEyeReal;
        return OneEye;
      }
    }
    if (AnyOf(diagonals_, [](const Point& diagonal) { return diagonal.LibertiesIfOwn() == 1; })) {
      return NoEye;
    }

    const Cell neutral = FirstOf(diagonals_, IsNeutral);
    if (neutral == NoPoint) return HalfEye;
    const bool isWallAtRisk = AnyOf(walls_, [](const Shape& wall) {
      return HasTwoLiberties(wall) && AnyOf(Beside(wall, 0), IsUnclaimed);
    });
    const int code = isWallAtRisk ? key::EyeDiagonal : key::EyeMaker(eye_.Own());
    return ClaimDiagonal(neutral, code) ? HalfEye : NoEye;
  }

  // A doomed chain can still push into a gap in the wall. That costs half an eye.
  int ConfirmEye() const {
    const Cell gap = FirstOf(
        walls_, [](const Shape& wall) { return IsGap(wall) && TouchesUnsupportedStone(wall); });
    return gap != NoPoint ? eye_.HalfEyeAt(gap) : OneEye;
  }

  // A doomed chain of two liberties in front of a gap ruins a half eye. From the right it does so
  // only when the left wall is a gap too.
  int ConfirmHalfEye() const {
    const auto canBeEntered = [](const Shape& wall) {
      return IsGap(wall) && IsUnsupportedOther(wall(1, 0)) && HasTwoLiberties(wall(1, 0)) &&
             (!wall.IsCopy(I) || IsGap(wall(-2, 0)));
    };
    return AnyOf(walls_, canBeEntered) ? NoEye : HalfEye;
  }

  EyeSite eye_;
  std::array<Shape, 4> walls_;
  std::array<Shape, 4> diagonals_;
  int lost_;                    // Diagonals with a live opposing stone: none or one.
  int secured_ = 0;             // Diagonals that the opponent cannot hold...
  FixedList<Cell, 4> guarded_;  // ...and those of them that are empty.
  bool hangsOnDiagonal_ = false;
};

}  // namespace

int JudgeOnePointEye(const EyeSite& eye) {
  const int lostDiagonals = CountOf(eye.Diagonals(), IsLiveOther);
  const int spareDiagonals = eye.Line() == 1 ? 0 : 1;
  if (lostDiagonals > spareDiagonals) return JudgeFalseEye(eye, lostDiagonals);
  return OnePointEye(eye, lostDiagonals).Judge();
}

}  // namespace marlowin::eyes
