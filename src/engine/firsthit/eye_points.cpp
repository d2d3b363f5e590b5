#include "engine/firsthit/eye_points.h"

#include "engine/firsthit/first_fit.h"
#include "engine/firsthit/point_kinds.h"
#include "engine/firsthit/repairs.h"
#include "engine/reading/capture.h"
#include "engine/reading/neighbours.h"
#include "engine/reading/sequences.h"

namespace marlowin::firsthit {
namespace {

// An eye of two points at (1, 0) and (1, 1) whose wall is short of liberties, and open at (2, 1).
//   . O .
//   @ . O
//   O . *
bool IsShortEyeShape(const Shape& at) {
  return at.X() < FarThirdLine && at.AreOwn({{2, 0}, {0, 1}, {1, -1}}) && at(2, 1).IsFree() &&
         (at.Liberties() == 2 || at(2, 2).SharesChainWith(at)) && at(1, 1).LibertiesIfOwn() == 2;
}

// The origin has an empty point at (1, 0) between itself and two friends.
bool HasMouth(const Shape& at) { return at(1, 0).IsEmpty() && at.AreOwn({{1, -1}, {1, 1}}); }

// No empty point of territory touches the chain, other than those given.
bool ChainHasNoOpenTerritorySide(const Point& stone, std::initializer_list<Cell> besides) {
  return !ChainTouches(stone, [&](const Point& next) {
    return IsInside(next) && NoneOf(besides, [&](Cell cell) { return cell == next; });
  });
}

bool ChainTouchesTerritory(const Point& stone) {
  return ChainTouches(stone, [](const Point& next) { return next.IsTerritory(); });
}

// The owner holds enough diagonals of `eye` for it to become real. One on which the opponent would
// be short of liberties counts as held, if it lies beside a neutral point next to the eye.
bool HasEnoughSupportingDiagonals(const Point& eye) {
  const auto diagonals = eye.Diagonals();
  const auto isHeld = [](const Point& point) { return point.IsOwn() || point.IsTerritory(); };
  const bool hasSafeDiagonal =
      Shape(eye).AnyMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
        return at(1, 0).Status() == NeutralRegion && at(1, 1).IsEmpty() &&
               at(1, 1).LibertiesIfOther() < 3;
      });
  const int held = CountOf(diagonals, isHeld) + (hasSafeDiagonal ? 1 : 0);
  return held > 2 ||
         (held == 2 && NoneOf(diagonals, [](const Point& point) { return point.IsOther(); }));
}

// The only point of territory that the chain touches; `NoPoint` if there are none or several.
Cell FindSoleOutlet(const Point& stone) {
  const auto isTerritory = [](const Point& next) { return next.IsTerritory(); };
  const Point outlet = FindNextToChain(stone, isTerritory);
  const auto isAnother = [&](const Point& next) { return next.IsTerritory() && next != outlet; };
  return ChainTouches(stone, isAnother) ? NoPoint : outlet;
}

// The diagonal of the chain's only outlet that joins it to another chain, where its other diagonal
// is taken.
Cell FindMoveBesideSoleOutlet(const Anchor& anchor) {
  const Cell outlet = FindSoleOutlet(anchor);
  if (outlet == NoPoint) return NoPoint;
  const auto isCutOff = [&](const Shape& at) {
    return at(-1, 0).SharesChainWith(anchor) && at(-1, 1).IsStone();
  };
  return FirstFit(anchor.From(outlet), {I, V, H, R2}, {-1, -1}, [&](const Shape& at) {
    return at.AreOwn({{-1, 0}, {0, -1}}) && IsOpen(at(-1, -1)) &&
           !at(-1, 0).SharesChainWith(at(0, -1)) && (isCutOff(at) || isCutOff(at.Transposed()));
  });
}

// The diagonal that decides whether `eye` is real, if the side to move can hold it.
Cell FindEdgeDiagonalMove(const Anchor& anchor, const Point& eye) {
  GameState& state = anchor.State();
  const bool isOnEdge = eye.Line() == 1;
  int spoilt = 0;
  FixedList<Point, 4> open;
  for (const Point& diagonal : eye.Diagonals()) {
    if (diagonal.IsSoundOther()) ++spoilt;
    if (IsOpen(diagonal) &&
        (anchor.IsOpponents() || diagonal.LibertiesIfOther() > 1 ||
         (!isOnEdge && HasEnclosedEmptyNeighbour(state, eye.Other(), diagonal)))) {
      open.push_back(diagonal);
    }
  }
  const bool isInBalance =
      isOnEdge ? spoilt == 0 && open.size() == 1
               : (spoilt == 0 && open.size() == 3) || (spoilt == 1 && open.size() == 1);
  if (!isInBalance) return NoPoint;

  const Point move = open.back();
  if (anchor.IsOpponents() && move.LibertiesIfOwn() < 2) return NoPoint;
  return IsCapturedAfterPlay(state, state.MoverColour(), move) ? NoPoint : move;
}

}  // namespace

// Takes the open corner of an eye shape whose wall is short of liberties.
Cell AttackShortEyeShape(const Anchor& anchor) {
  if (anchor.Liberties() < 2 || anchor.Liberties() > 3 || !IsSoundOpponents(anchor)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {2, 1}, [&](const Shape& at) {
    return at(1, 0).IsSelfAtari() && IsShortEyeShape(at) &&
           IsSafeWithoutAtariNeighbour(anchor.State(), at.Own(), at(2, 1), at.Chain());
  });
}

// Closes such a shape when an opposing stone has come next to it.
Cell GuardShortEyeShape(const Anchor& anchor) {
  if (anchor.Liberties() < 2 || anchor.Liberties() > 3 || !IsSoundMovers(anchor) ||
      anchor.HasAtariNeighbour()) {
    return NoPoint;
  }
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {2, 1}, [](const Shape& at) {
    return IsInside(at(1, 0)) && at(3, 0).IsOther() && !at(2, 1).IsTerritory() &&
           IsShortEyeShape(at);
  });
}

// One stone closes a mouth and makes a point of it, unless all three chains round it have
// territory already.
//   . O O
//   @ . *
//   . O .
Cell CloseMouth(const Anchor& anchor) {
  if (!anchor.IsSound()) return NoPoint;
  return FirstFit(anchor, {I, H, D, R3}, {2, 0}, [&](const Shape& at) {
    return HasMouth(at) && !at(1, 0).IsTerritory() && at(2, 0).IsFree() &&
           at(2, 0).Status() == NeutralRegion && (at(2, -1).IsOwn() || at(2, 1).IsOwn()) &&
           !AllOf(std::array{at(0, 0), at(1, -1), at(1, 1)}, ChainTouchesTerritory) &&
           (at.IsMovers() || !IsCapturedAfterPlay(anchor.State(), at.Other(), at(2, 0)));
  });
}

// The fourth stone round a point would make it a real eye.
//   . O .
//   @ . O
//   . * .
Cell CompleteEye(const Anchor& anchor) {
  if (!anchor.IsSound()) return NoPoint;
  return FirstFit(anchor, {I, V, D, R1}, {1, -1}, [](const Shape& at) {
    return at(1, 0).IsEmpty() && !at(1, 0).IsTerritory() && at.AreOwn({{2, 0}, {1, 1}}) &&
           at(1, -1).IsFree() && at(1, -1).Status() == NeutralRegion &&
           HasEnoughSupportingDiagonals(at(1, 0));
  });
}

// A chain touches territory at one point only, and will have to fill it unless it connects outside.
Cell ConnectBesideSoleOutlet(const Anchor& anchor) {
  if (anchor.Liberties() < 3 || !anchor.IsSound()) return NoPoint;
  GameState& state = anchor.State();
  const Point link = anchor.At(FindMoveBesideSoleOutlet(anchor));
  const int liberties = link.LibertiesIfOwn();
  const bool holds =
      liberties > 3 ||
      (liberties == 3 && FindDoubleThreatOnChain(state, anchor.Own(), link) == NoPoint) ||
      (liberties == 2 && !IsCapturedAfterPlay(state, anchor.Own(), link));
  return holds ? link : NoPoint;
}

// A mouth is the only territory that a chain touches. Takes the diagonal that decides whether it
// counts.
Cell TakeDecidingDiagonal(const Anchor& anchor) {
  if (!anchor.IsSound()) return NoPoint;
  const Point eye = anchor.At(FirstFit(anchor, {I, H, D, R3}, {1, 0}, [](const Shape& at) {
    return HasMouth(at) && at(1, 0).IsTerritory();
  }));
  if (eye == NoPoint || !ChainHasNoOpenTerritorySide(anchor, {eye})) return NoPoint;
  return FindEdgeDiagonalMove(anchor, eye);
}

// Two chains share a bent space, and one of them has two liberties while the other touches no
// further territory. Takes the point that the opponent would play.
//   @ * .
//   O . O
//     O O
Cell FillOwnEyeShapePoint(const Anchor& anchor) {
  if (anchor.Liberties() != 2 || !IsSoundMovers(anchor)) return NoPoint;
  return FirstFit(anchor, {I, V, H, R2, D, R1, R3, A}, {1, 0}, [](const Shape& at) {
    return at(1, 0).IsFree() && at(1, 0).IsTerritory() && at.AreEmpty({{2, 0}, {1, 1}}) &&
           at.AreOwn({{0, 1}, {2, 1}, {1, 2}, {2, 2}}) &&
           ChainHasNoOpenTerritorySide(at(2, 1), {at(2, 0), at(1, 1)});
  });
}

}  // namespace marlowin::firsthit
