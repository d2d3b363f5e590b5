#include "engine/analysis/edge_eyes.h"

#include <algorithm>

#include "engine/analysis/group_marks.h"
#include "engine/analysis/point_tests.h"
#include "engine/reading/shape.h"

// The shapes have the edge on their left and their room below. Each rule answers the move that
// would make half an eye, or `NoPoint`.

namespace marlowin::analysis {
namespace {

// Neither an eye nor a half eye, so it has not been credited yet.
bool IsUncredited(const Point& point) { return point.Status() < EndangeredEyePoint; }

// --- From the first line ---

// Out from under an opposing stone. The side to move can afford the knight's move.
Cell SlideOut(const Shape& at) {
  const bool fits = IsLiveOther(at(1, 0)) &&
                    at.AreEmpty({{0, 1}, {0, 2}, {1, 1}, {1, 2}, {1, 3}}) &&
                    !at.AnyOther({{2, 1}, {2, 2}, {2, 3}});
  return MoveIf(fits, at.IsMovers(libs > 2) ? at(1, 2) : at(1, 1));
}

// Into the empty corner behind an opposing 3-3 stone.
Cell EnterCorner(const Shape& at) {
  return MoveIf(
      at.Y() == ThirdLine && at(2, 0).IsOther() &&
          at.AreEmpty({{0, -1}, {0, -2}, {1, 0}, {1, -1}, {1, -2}, {2, -1}, {2, -2}, {3, -1}}),
      at(1, -1));
}

// --- From the second line ---

//   | . @ X
//   | . * .
//   | . .
bool CanCrawl(const Shape& at) {
  return at.X() == SecondLine && at(1, 0).IsOther() &&
         at.AreEmpty({{0, 1}, {0, 2}, {-1, 1}, {-1, 2}, {1, 1}}) && !at(0, 3).IsStone() &&
         at(0, 1).KeyPoint() != key::ShapeVitalPoint && IsUncredited(at(-1, 1));
}

// A jump under a friend's cover, before an opposing stone further on takes the room away.
//   | . @
//   | . . O
//   | . *
Cell JumpUnderCover(const Shape& at) {
  const Point below = at(-1, 0);
  return MoveIf(
      at(1, 1).IsOwn() && at.Liberties() > 2 && at.AreEmpty({{0, 1}, {0, 2}, {-1, 1}, {-1, 2}}) &&
          IsUncredited(at(0, 1)) && (below.IsOwn() || (below.IsEmpty() && IsUncredited(below))) &&
          at.AnyOther({{1, 2}, {1, 3}, {0, 3}, {0, 4}}) && !at.AreOther({{1, 2}, {0, 3}}) &&
          !(IsLiveOther(at(0, -1)) && IsLiveOther(at(0, 3))),
      at(0, 2));
}

//   | O @
//   | . . .
//   | . *
Cell JumpFromDescent(const Shape& at) {
  return MoveIf(at(-1, 0).IsOwn() && at.AreEmpty({{0, 1}, {0, 2}, {-1, 1}, {1, 1}, {-1, 2}}) &&
                    IsUncredited(at(0, 1)),
                at(0, 2));
}

// A 2-2 stone holds one of the 1-2 points, and closes the corner with the other.
Cell CloseCorner(const Shape& at) {
  const bool fits = at.Y() == SecondLine && at.AreEmpty({{-1, 0}, {0, -1}, {-1, -1}}) &&
                    at(-1, 0).IsClaimed() && !at(0, -1).IsClaimed() && !at(-1, -1).IsClaimed();
  const bool isBackDoorWeak = at.AreEmpty({{0, 1}, {-1, 1}}) && at(-1, 2).IsOwn(libs == 2);
  return MoveIf(fits && !isBackDoorWeak, at(0, -1));
}

// --- From the third line ---

// A hane under an attached stone that is short of liberties.
//   | . . @
//   | . * X
Cell HaneUnderShortStone(const Shape& at) {
  const Point attached = at(0, 1);
  if (!attached.IsOther() || !at.AreEmpty({{-1, 0}, {-1, 1}, {-2, 1}})) return NoPoint;

  const bool fitsThree =
      attached.Liberties() == 3 && at.AreEmpty({{-1, 2}, {1, 2}}) && !at.AnyOther({{0, 2}, {0, 3}});
  const bool fitsTwo = attached.Liberties() == 2 && IsLiveOther(attached) && at(-2, 0).IsEmpty() &&
                       !at(0, 2).InAtari() && !at(-1, 2).IsOther();
  return MoveIf(fitsThree || fitsTwo, at(-1, 1));
}

// The same hane against any stone, with a friend behind and the two lowest lines clear.
Cell HaneOnOpenEdge(const Shape& at) {
  const auto isRowEmpty = [&](int dy) { return at.AreEmpty({{-1, dy}, {-2, dy}}); };
  return MoveIf(IsLiveOther(at(0, 1)) && at(0, -1).IsOwn() &&
                    AllOf(std::array{-2, -1, 0, 1, 2}, isRowEmpty) && IsUncredited(at(-1, -1)),
                at(-1, 1));
}

// A slide towards an opposing stone that is drawing near. The side to move goes one further.
Cell SlideTowardsOpponent(const Shape& at) {
  return MoveIf(at.AnyOther({{0, 3}, {1, 2}}) &&
                    at.AreEmpty({{0, 1}, {0, 2}, {-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}}),
                at.IsMovers() ? at(-1, 2) : at(-1, 1));
}

// There is room to extend along the third line.
bool CanExtend(const Shape& at) {
  return at.AreEmpty({{0, 1}, {0, 2}, {0, 3}, {-1, 1}, {-1, 2}, {-1, 3}}) &&
         !at(0, 2).IsClaimed() && !at(1, 1).IsOther() &&
         (at(1, 2).IsEmpty() || (at(1, 2).IsOwn() && at(1, 3).IsOther()));
}

// --- Anywhere ---

// The last side of a box.
//   . * . .
//   @ . . O
//   . O O .
Cell CloseBox(const Shape& at) {
  return MoveIf(at.AreOwn({{1, 1}, {2, 1}}) && at.AreEmpty({{1, 0}, {2, 0}, {2, -1}}) &&
                    at(3, 0).IsOwn(libs > 2) && at(1, -1).Status() == NeutralRegion &&
                    !at.AnyOther({{0, -1}, {0, 1}, {3, -1}, {3, 1}}),
                at(1, -1));
}

// Adds up what the rules find round one stone, and marks their moves.
class EdgeEyeCount {
 public:
  EdgeEyeCount(GameState& state, const Shape& stone) : state_(state), stone_(stone) {}

  int CountEdgeEyePotential() {
    if (stone_.Line() <= 2) {
      if (const auto at = stone_.FirstMatch({V, R2, I, H, R1, A, D, R3}, CanCrawl)) {
        Add((*at)(0, 1));
      }
    }
    for (const Shape& at : stone_.Copies(I, H, D, R3)) {
      if (at.X() > ThirdLine) continue;
      TryAlongEdge(at);
      TryAlongEdge(at.FlipY());
    }
    for (const Shape& at : stone_.Copies(I, V, D, R1)) Add(CloseBox(at));
    return std::min(value_, OneEye);
  }

 private:
  void Add(Cell move) {
    if (move == NoPoint) return;
    state_.KeyPoint[move] = key::EyeMaker(stone_.Own());
    value_ += HalfEye;
  }

  void TryAlongEdge(const Shape& at) {
    if (at.X() == FirstLine) {
      Add(SlideOut(at));
      Add(EnterCorner(at));
    } else if (at.X() == SecondLine) {
      Add(JumpUnderCover(at));
      Add(JumpFromDescent(at));
      Add(CloseCorner(at));
    } else {
      Add(HaneUnderShortStone(at));
      Add(HaneOnOpenEdge(at));
      Add(SlideTowardsOpponent(at));
      if (CanExtend(at)) AddExtension(at);
    }
  }

  // With an eye behind the stone, the extension is worth a whole one.
  void AddExtension(const Shape& at) {
    value_ += at(-1, -1).Status() > EndangeredEyePoint ? OneEye : HalfEye;
    const bool goesFurther = at(1, 2).IsOwn() && at(0, 4).IsEmpty();
    if (goesFurther || at(0, 2).KeyPoint() == key::None) {
      state_.KeyPoint[goesFurther ? at(0, 3) : at(0, 2)] = key::EyeMaker(at.Own());
    }
  }

  GameState& state_;
  Shape stone_;
  int value_ = NoEye;
};

}  // namespace

void CreditEdgeEyePotential(GameState& state) {
  for (const Cell cell : StonesNewestFirst(state)) {
    const Shape stone(state, cell);
    if (stone.Liberties() < 2 || EyeDigit(stone.Status()) > ManyEyes) continue;
    const int value = EdgeEyeCount(state, stone).CountEdgeEyePotential();
    if (value > NoEye) AddEyeValue(state, stone.Status(), value);
  }
}

}  // namespace marlowin::analysis
