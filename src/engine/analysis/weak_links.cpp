/*
 * Finds the move that joins a weak stone to a settled one of its colour, by matching local shapes
 * in a fixed order and stopping at the first that fits. Each rule is written for one direction,
 * reads points relative to the weak stone, and is tried on a list of turned and mirrored copies.
 * It answers NoPoint for no fit, AlreadyLinked when no move is needed, or else the point to play.
 * The rules assign nothing in the game state themselves; the search keeps the one result in a
 * field, and its caller marks the key point.
 */
#include "engine/analysis/weak_links.h"

#include "engine/analysis/cutting_points.h"
#include "engine/analysis/point_tests.h"
#include "engine/reading/sequences.h"
#include "engine/reading/shape.h"
#include "rules/walks.h"

// In the diagrams S is the settled stone.

namespace marlowin::analysis {
namespace {

// Most shapes run to the right and lean downwards. They are tried east, west, south and north, each
// leaning first to the upper or left side of the board, or first to the lower or right side.
constexpr CopyList Straight = {I, H, D, R3};
constexpr CopyList UpperSideFirst = {V, I, R2, H, R1, D, A, R3};
constexpr CopyList LowerSideFirst = {I, V, H, R2, D, R1, R3, A};
// Four copies are enough for rules that read the same with their axes swapped, as RelyOnDiagonal
// and StepDiagonally do. HaneRoundCutter does not, so it tests the transposed shape itself.
constexpr CopyList Diagonal = {R2, H, V, I};

class LinkSearch {
 public:
  // The state and the settled set are held by reference, so both must outlive the search.
  LinkSearch(GameState& state, const CellSet& settled, Cell stone)
      : state_(state), settled_(settled), stone_(state, stone) {}

  // The closest links come first.
  Cell Find() {
    Try<&LinkSearch::ConnectDiagonal>(UpperSideFirst);
    // This has to follow ConnectDiagonal. If an opposing stone already holds one of the two shared
    // points, the other must be played, even where an influence edge would let this rule answer
    // AlreadyLinked.
    Try<&LinkSearch::RelyOnDiagonal>(Diagonal);
    Try<&LinkSearch::FillJump>(Straight);
    if (stone_.Liberties() > 1) {
      Try<&LinkSearch::FillTwoPointJump>(Straight);
      Try<&LinkSearch::PassRoundWedge>(UpperSideFirst);
      Try<&LinkSearch::PassUnderInvader>({V, R2, I, H, R1, A, D, R3});
      Try<&LinkSearch::FillKnightsMove>(UpperSideFirst);
      Try<&LinkSearch::AtariTowardsKnightsMove>(UpperSideFirst);
      Try<&LinkSearch::WedgeThrough>(UpperSideFirst);
      Try<&LinkSearch::PushPastCutter>(UpperSideFirst);
      Try<&LinkSearch::HaneRoundCutter>(Diagonal);
      Try<&LinkSearch::FillLargeKnightsMove>(LowerSideFirst);
      Try<&LinkSearch::CrossAlongEdge>(UpperSideFirst);
    }
    if (stone_.Liberties() > 2) {
      Try<&LinkSearch::PassRoundStoneInJump>(UpperSideFirst);
      Try<&LinkSearch::PassAlongsideStone>(LowerSideFirst);
      Try<&LinkSearch::SplitThreePointJump>(Straight);
    }
    // Chains in atari get this far too. StepDiagonally and AttachOnTheWay cannot fit them, since
    // both need (1, 0) and (0, 1) empty, which makes two liberties already; the other two rules
    // ask only for (1, 0).
    Try<&LinkSearch::ApproachPastStone>(LowerSideFirst);
    Try<&LinkSearch::StepDiagonally>(Diagonal);
    Try<&LinkSearch::AttachOnTheWay>({R1, D, A, R3, V, I, R2, H});
    Try<&LinkSearch::JumpIntoFourPointGap>({H, R3, I, D});
    return link_;
  }

 private:
  using Rule = Cell (LinkSearch::*)(const Shape&) const;

  template <Rule rule>
  void Try(CopyList copies) {
    // Keeps the first link found. Without it, a later rule that finds nothing would overwrite the
    // link with NoPoint.
    if (link_ != NoPoint) return;
    link_ = stone_.FirstFound(copies, [this](const Shape& at) { return (this->*rule)(at); });
  }

  // The colour test is needed because the set holds settled stones of both sides.
  bool IsSettled(const Point& point) const { return point.IsOwn() && settled_.Contains(point); }

  // After a stone on `move`, an opposing cut on `cut` would be lost.
  bool CatchesCut(Cell move, Cell cut) const {
    return IsCapturedAfterOpponentStone(state_, stone_.Other(), move, cut);
  }

  //   @ *
  //   X S
  Cell ConnectDiagonal(const Shape& at) const {
    // Stones on a diagonal share two points. While both are empty, a cut on one is answered on the
    // other; once the opponent holds (0, 1), only (1, 0) still joins them.
    return MoveIf(IsSettled(at(1, 1)) && at(1, 0).IsEmpty() && at(0, 1).IsOther(), at(1, 0));
  }

  // Only the edge of a tiger's mouth has kept the two stones in different groups.
  Cell RelyOnDiagonal(const Shape& at) const {
    return MoveIf(IsSettled(at(1, 1)) && (at(1, 0).KeyPoint() == key::InfluenceEdge ||
                                          at(0, 1).KeyPoint() == key::InfluenceEdge),
                  AlreadyLinked);
  }

  //   @ * S
  Cell FillJump(const Shape& at) const {
    if (!IsSettled(at(2, 0)) || !at(1, 0).IsEmpty()) return NoPoint;
    return IsJumpAtInfluenceEdge(at) ? AlreadyLinked : Cell{at(1, 0)};
  }

  // On whichever point is under pressure.
  //   @ * * S
  Cell FillTwoPointJump(const Shape& at) const {
    if (!IsSettled(at(3, 0)) || !at.AreEmpty({{1, 0}, {2, 0}}) ||
        at.AnyOwn({{1, -1}, {1, 1}, {2, -1}, {2, 1}})) {
      return NoPoint;
    }
    const auto isRowEmpty = [&](int dy) {
      return at.AreEmpty({{0, dy}, {1, dy}, {2, dy}, {3, dy}});
    };
    const bool isNearPressed = at.AnyOther({{1, -1}, {1, 1}});
    const bool isFarPressed = at.AnyOther({{2, -1}, {2, 1}});
    // Opposing stones at (1, -1) and (2, 1) press both points from different sides, so the rule
    // gives up. At (1, -1) and (2, -1) they leave the row below empty, and the far point is still
    // tried.
    if (isNearPressed && isFarPressed && !isRowEmpty(1) && !isRowEmpty(-1)) return NoPoint;
    // The near point is chosen only if the far one is free of pressure and an opposing stone
    // stands beside the near point or the weak stone. A lone one at (1, -1) gives (1, 0); one at
    // (2, 1), or none at all, gives (2, 0).
    return !isFarPressed && (isNearPressed || at.AnyOther({{0, -1}, {0, 1}})) ? at(1, 0) : at(2, 0);
  }

  //   @ X S
  //   . * .
  Cell PassRoundWedge(const Shape& at) const {
    // The move at (1, 1) takes a liberty of the wedged stone. With two liberties that stone is
    // then in atari, so opposing stones in the row beyond do not matter; with three or more, that
    // row must be free of them.
    return MoveIf(IsSettled(at(2, 0)) && at(1, 0).IsOther(libs > 1) &&
                      at.AreEmpty({{0, 1}, {1, 1}, {2, 1}}) && !at(-1, 1).IsOther() &&
                      (at(1, 0).Liberties() == 2 || !at.AnyOther({{0, 2}, {1, 2}, {2, 2}})),
                  at(1, 1));
  }

  // Beneath a stone that has come down on either point of a third-line two-point jump.
  //   @ X . S
  //   . * . .
  //   . . . .
  //   - - - -
  Cell PassUnderInvader(const Shape& at) const {
    // Y is measured in the turned copy, so this test also picks the copies in which the edge lies
    // below.
    if (!IsSettled(at(3, 0)) || at.Y() != FarThirdLine ||
        !at.AreEmpty({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 2}})) {
      return NoPoint;
    }
    if (at(1, 0).IsOther() && at(2, 0).IsEmpty()) {
      return MoveIf(
          (at(1, 0).Liberties() < 4 || at(-1, 1).IsOwn()) && at(0, 1).LibertiesIfOwn() > 2,
          at(1, 1));
    }
    return MoveIf(
        at(1, 0).IsEmpty() && at(2, 0).IsOther() && (at(2, 0).Liberties() < 4 || at(4, 1).IsOwn()),
        at(2, 1));
  }

  //   @ * .
  //   . * S
  Cell FillKnightsMove(const Shape& at) const {
    // Opposing stones with three or more liberties on both (2, 0) and (0, 1) rule the link out;
    // one such stone does not.
    if (!IsSettled(at(2, 1)) || !at.AreEmpty({{1, 0}, {1, 1}}) || at.AnyOwn({{2, 0}, {0, 1}}) ||
        (at(2, 0).Liberties() > 2 && at(0, 1).Liberties() > 2)) {
      return NoPoint;
    }
    return at.AnyOther({{0, -1}, {1, -1}}) || at.Liberties() < 4 ? at(1, 0) : at(1, 1);
  }

  // The stone in the way has two liberties, so the link comes with an atari.
  //   @ X *
  //   . * S
  Cell AtariTowardsKnightsMove(const Shape& at) const {
    if (!IsSettled(at(2, 1)) || at(1, 0).Liberties() != 2) return NoPoint;
    if (at.AreEmpty({{1, 1}, {0, 1}})) return at(1, 1);
    // Like (1, 1), this point touches the stone in the way and so takes one of its two liberties.
    return MoveIf(at.AreEmpty({{2, 0}, {2, -1}}) && at.AreOwn({{0, -1}, {1, -1}}), at(2, 0));
  }

  // Between two stones that have no time to cut the wedge off.
  //   @ . .
  //   X * X
  //   . S .
  Cell WedgeThrough(const Shape& at) const {
    // Counted before the wedge is played. The wedge at (1, 1) touches either cutting point, so a
    // cutter that would have two liberties is left with one.
    const auto isCrampedCut = [&](Cell cut) {
      return CountLibertiesIfPlayedWithCaptures(state_, at.Other(), cut) == 2;
    };
    return MoveIf(at.AreOther({{0, 1}, {2, 1}}) && at.AreEmpty({{1, 0}, {1, 1}}) &&
                      (IsSettled(at(1, 2)) ||
                       ((IsSettled(at(0, 2)) || IsSettled(at(2, 2))) && isCrampedCut(at(1, 2)))) &&
                      isCrampedCut(at(1, 0)),
                  at(1, 1));
  }

  //   @ * .
  //   . X S
  Cell PushPastCutter(const Shape& at) const {
    if (!IsSettled(at(2, 1)) || !at(1, 1).IsOther() || !at.AreEmpty({{1, 0}, {2, 0}})) {
      return NoPoint;
    }

    const bool hasFriendAhead = at.AreEmpty({{3, 0}, {4, 0}, {3, -1}, {3, 1}}) &&
                                !at.AnyOther({{4, -1}, {4, 1}}) && IsSettled(at(5, 0));
    // The push at (1, 0) touches both (1, 1) and (1, -1), so an opposing chain there with two
    // liberties falls into atari and has no time to cut. CatchesCut comes last, so its reading is
    // done only when the simpler reasons fail.
    return MoveIf(at(1, 1).Liberties() == 2 || at(1, -1).Liberties() == 2 || hasFriendAhead ||
                      CatchesCut(at(1, 0), at(2, 0)),
                  at(1, 0));
  }

  //   @ X .
  //   . * S
  //   . . .
  Cell HaneRoundCutter(const Shape& stone) const {
    const auto fits = [&](const Shape& at) {
      return IsSettled(at(2, 1)) && at(1, 0).IsOther() && at.AreEmpty({{0, 1}, {1, 1}}) &&
             !at(0, 2).IsStone();
    };
    // The point (1, 1) is its own transposed image, so the same move serves whichever of the two
    // shapes fits.
    return MoveIf(fits(stone) || fits(stone.Transposed()), stone(1, 1));
  }

  //   @ * * .
  //   . . . S
  Cell FillLargeKnightsMove(const Shape& at) const {
    const auto isPassable = [&](int dy) {
      return !at(1, dy).IsOther(libs > 2) && !at(2, dy).IsOther(libs > 2);
    };
    const bool fits = IsSettled(at(3, 1)) && at.AreEmpty({{1, 0}, {2, 0}, {3, 0}}) &&
                      !IsSettled(at(2, -1)) && !IsSettled(at(2, 1)) &&
                      (isPassable(-1) || isPassable(1)) && !at(1, 1).IsOwn() &&
                      (at.Liberties() > 2 || at(1, 1).IsEmpty() || at(1, 1).Liberties() == 3) &&
                      !at.AreOther({{1, 1}, {2, 1}});
    if (!fits) return NoPoint;

    const auto isNearPressed = [&](int dy) {
      // For dy = -1, the second case is a pair of opposing stones at (0, -1) and (1, -2), which
      // reach (1, -1) from two sides while (2, -1) is not theirs.
      return at(1, dy).IsOther() || (at.AreOther({{0, dy}, {1, 2 * dy}}) && !at(2, dy).IsOther());
    };
    return isNearPressed(-1) || isNearPressed(1) ? at(1, 0) : at(2, 0);
  }

  // Under opposing stones, along the edge that lies below.
  Cell CrossAlongEdge(const Shape& at) const {
    if (at.Y() == FarFirstLine) return CrossOnFirstLine(at);
    if (at.Y() != FarSecondLine) return NoPoint;
    return at(1, 0).IsOther() ? HaneUnderPair(at) : ReachUnderFarStone(at);
  }

  // Whether the pair that a link passes under is too short of liberties to cut it.
  bool IsPairHarmless(const Point& pair, Cell move, Cell cut) const {
    // In CrossOnFirstLine, a pair with three liberties drops to two when the link is played
    // beneath it. A cut at (1, 0) fills another and gains none, which leaves the cutters in atari.
    // With four liberties there is one to spare, so the cut has to be read out.
    return pair.Liberties() == 3 || (pair.Liberties() == 4 && CatchesCut(move, cut));
  }

  //   . X X S
  //   @ . * .
  //   - - - -
  Cell CrossOnFirstLine(const Shape& at) const {
    return MoveIf(IsSettled(at(3, -1)) && at.AreEmpty({{1, 0}, {2, 0}}) && !at(3, 0).IsOther() &&
                      at.AreOther({{1, -1}, {2, -1}}) &&
                      IsPairHarmless(at(1, -1), at(2, 0), at(1, 0)),
                  at(2, 0));
  }

  //   @ X X .
  //   . * . S
  //   - - - -
  Cell HaneUnderPair(const Shape& at) const {
    // With (1, 0) taken, (0, 1) is the only point that joins the move to the weak stone, so an
    // opposing stone there spoils the link.
    return MoveIf(IsSettled(at(3, 1)) && at(2, 0).IsOther() && !at(0, 1).IsOther() &&
                      at.AreEmpty({{1, 1}, {2, 1}}) && IsPairHarmless(at(1, 0), at(1, 1), at(2, 1)),
                  at(1, 1));
  }

  //   @ . * * X
  //   . . . * S
  //   - - - - -
  Cell ReachUnderFarStone(const Shape& at) const {
    if (!IsSettled(at(4, 1)) || !at(4, 0).IsOther() ||
        !at.AreEmpty({{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}})) {
      return NoPoint;
    }
    // The point (3, 1) touches the settled stone. It is taken when the weak side is to move, when
    // the settled chain has at most two liberties, or when an opposing stone at (3, -1) bears down
    // on the gap.
    if (at.IsMovers() || at(4, 1).Liberties() <= 2 || at(3, -1).IsOther()) return at(3, 1);
    return at(2, -1).IsOther() ? at(3, 0) : at(2, 0);
  }

  // Round a stone on either point of a two-point jump.
  //   @ X . S
  //   . * . .
  Cell PassRoundStoneInJump(const Shape& at) const {
    if (!IsSettled(at(3, 0)) || !at.AreEmpty({{1, 1}, {2, 1}}) || at.AnyOther({{0, 1}, {3, 1}})) {
      return NoPoint;
    }
    if (at(1, 0).IsOther()) return MoveIf(at.AreEmpty({{2, 0}, {1, -1}, {1, 2}}), at(1, 1));
    return MoveIf(at(2, 0).IsOther() && at.AreEmpty({{1, 0}, {2, -1}}), at(2, 1));
  }

  // The same where the friend stands one row aside.
  //   @ X . .
  //   . * . S
  Cell PassAlongsideStone(const Shape& at) const {
    if (!IsSettled(at(3, 1)) || at(3, 1).Liberties() < 3 ||
        !at.AreEmpty({{0, 1}, {1, 1}, {2, 1}}) || at.AnyOther({{0, 2}, {1, 2}, {2, 2}})) {
      return NoPoint;
    }
    if (at(1, 0).IsOther()) return MoveIf(at(2, 0).IsEmpty(), at(1, 1));
    return MoveIf(at(1, 0).IsEmpty() && at(2, 0).IsOther(), at(2, 1));
  }

  //   @ . * . S
  Cell SplitThreePointJump(const Shape& at) const {
    // The sum of two tests, so 0 to 2. The middle column may have a stone on one side; the outer
    // two columns may have none.
    const auto stonesBeside = [&](int dx) { return at(dx, -1).IsStone() + at(dx, 1).IsStone(); };
    return MoveIf(IsSettled(at(4, 0)) && at.AreEmpty({{1, 0}, {2, 0}, {3, 0}}) &&
                      stonesBeside(1) == 0 && stonesBeside(2) < 2 && stonesBeside(3) == 0 &&
                      at(1, 0).LibertiesIfOwn() > 2,
                  at(2, 0));
  }

  //   @ . * X
  //   . . * S
  Cell ApproachPastStone(const Shape& at) const {
    if (!IsSettled(at(3, 1)) || !at(3, 0).IsOther() ||
        !at.AreEmpty({{1, 0}, {2, 0}, {1, 1}, {2, 1}})) {
      return NoPoint;
    }
    // With both outer rows clear, the move goes up against the opposing stone; any stone there
    // draws it back to (2, 1), in contact with the settled one.
    return at.AreEmpty({{1, 2}, {2, 2}, {1, -1}, {2, -1}}) ? at(2, 0) : at(2, 1);
  }

  // To a friend two steps along the diagonal; or, towards the centre, to one just beyond.
  //   @ . . .
  //   . * . s
  //   . . S s
  //   . s s s
  Cell StepDiagonally(const Shape& at) const {
    // From (1, 1) the way on leads through (2, 1) or (1, 2), so one of them must be empty.
    // Opposing stones on both flanks stop the step, on one flank they do not.
    if (!at.AreEmpty({{1, 0}, {0, 1}, {1, 1}}) || (!at(2, 1).IsEmpty() && !at(1, 2).IsEmpty()) ||
        (at.AnyOther({{2, 0}, {2, 1}}) && at.AnyOther({{0, 2}, {1, 2}}))) {
      return NoPoint;
    }
    if (IsSettled(at(2, 2))) return at(1, 1);

    const auto beyond = {Offset{1, 3}, {2, 3}, {3, 1}, {3, 2}, {3, 3}};
    // With no friend at (2, 2) the link is looser, so (2, 2) must be empty and no opposing stone
    // may stand on the points beyond; one settled stone among them is then enough.
    return MoveIf(at.X() < FarThirdLine && at.Y() < FarThirdLine && at(2, 2).IsEmpty() &&
                      !at.AnyOther({{2, 1}, {1, 2}}) && !at.AnyOther(beyond) &&
                      AnyOf(beyond, [&](Offset offset) { return IsSettled(at(offset)); }),
                  at(1, 1));
  }

  //   @ . X . .
  //   . . * . S
  Cell AttachOnTheWay(const Shape& at) const {
    return MoveIf(IsSettled(at(4, 1)) && at(4, 1).Liberties() > 2 && at(2, 0).IsOther() &&
                      at.AreFree({{2, -1}, {2, 1}}) &&
                      at.AreEmpty({{1, 0}, {3, 0}, {0, 1}, {1, 1}, {3, 1}, {2, 2}, {3, 2}}) &&
                      !at(4, 2).IsOther() && (at(3, -1).IsEmpty() || at(4, 0).IsOwn()),
                  at(2, 1));
  }

  //   @ . * . . S
  Cell JumpIntoFourPointGap(const Shape& at) const {
    // Together the four columns make a block of twelve points between the stones, and a single
    // stone in it spoils the shape.
    const auto isColumnEmpty = [&](int dx) { return at.AreEmpty({{dx, -1}, {dx, 0}, {dx, 1}}); };
    return MoveIf(
        IsSettled(at(5, 0)) && at(2, 0).IsFree() && AllOf(std::array{1, 2, 3, 4}, isColumnEmpty),
        at(2, 0));
  }

  GameState& state_;
  const CellSet& settled_;
  Shape stone_;
  Cell link_ = NoPoint;
};

}  // namespace

Cell FindWeakStoneLink(GameState& state, const CellSet& settled, Cell stone) {
  return LinkSearch(state, settled, stone).Find();
}

}  // namespace marlowin::analysis
