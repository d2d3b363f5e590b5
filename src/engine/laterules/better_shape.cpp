#include "engine/laterules/better_shape.h"

#include "engine/reading/neighbours.h"
#include "engine/reading/sequences.h"

// The shapes of this file start from the candidate point, drawn as c; @ is the anchor.

namespace marlowin::laterules {
namespace {

enum class Axis { Row, Column };

// A tiger's mouth round the candidate, or a bend beside it where there is no room for that.
//   . * O
//   @ c .
//   . . *
Cell StepPastAnchor(const Shape& at, Cell anchor) {
  if (at(-1, 0) != anchor || !at(1, -1).IsOwn() || !at.AreFree({{0, 1}, {0, -1}}) ||
      !at.AreEmpty({{1, 0}, {2, 0}})) {
    return NoPoint;
  }
  if (at(1, 1).IsFree() && at.AreEmpty({{2, 1}, {1, 2}})) return at(1, 1);
  return at(-1, -1).IsEmpty() && at(-1, 1).IsOwn() ? at(0, -1) : NoPoint;
}

// A jump that makes a wide mouth with the stone opposite.
//   . O .
//   c . .
//   O . *
Cell JumpBesideKnightsMove(const Shape& at) {
  const bool fits = at.AreOwn({{0, 1}, {1, -1}}) && at.AreFree({{2, -1}, {2, 1}}) &&
                    at.AreEmpty({{1, 0}, {2, 0}, {1, 1}, {1, 2}, {3, 1}}) && !at(2, 2).IsOwn() &&
                    (!at(-1, 1).IsOther() || !at(0, 2).IsEmpty());
  return fits ? at(2, 1) : NoPoint;
}

// A hane at the head of an opposing stone, after which a cut on the candidate is caught.
//   . * .
//   X O c
Cell HaneThatProtectsCut(GameState& state, const Shape& at) {
  const auto isInContact = [](const Shape& side) {
    return side(0, -1).IsEmpty() && side(-1, 0).IsOwn() && side(-2, 0).IsOther();
  };
  const bool fits = at(-1, -1).IsFree() && at.AreEmpty({{-2, -1}, {-1, -2}}) &&
                    (isInContact(at) || isInContact(at.Transposed())) &&
                    IsCapturedAfterOpponentStone(state, at.Other(), at(-1, -1), at);
  return fits ? at(-1, -1) : NoPoint;
}

// With no opposing stone beside the candidate, a lighter move will do: a jump if there is room.
//   * . .
//   * . O
//   O c .
Cell ConnectLightly(const Shape& at) {
  const bool fits = at.AreOwn({{-1, 0}, {1, -1}}) && at(-1, -1).IsFree() && !at(1, 1).IsOwn() &&
                    at.AreEmpty({{0, -1}, {0, -2}}) &&
                    (!at(-1, 1).IsOther() || !at(-2, 0).IsEmpty());
  if (!fits) return NoPoint;
  return at(-1, -2).IsFree() && at(-2, -1).IsEmpty() ? at(-1, -2) : at(-1, -1);
}

// Whether the tiger's mouth on (0, 1) is a good way to guard the cut of a diagonal.
bool SuitsTigersMouth(const Shape& at) {
  if (at(-1, 1).IsOther()) return true;

  const auto isLeftOpen = [&](int side) { return at(1, side).IsEmpty() && at(2, side).IsOwn(); };
  return !at.AnyOwn({{-1, 1}, {0, 2}}) && !at.AnyOther({{1, -1}, {2, -1}}) &&
         (!at(0, -2).IsOther() || at(0, -1).Liberties() > 2) &&
         (!at(2, 0).IsOther() || (!isLeftOpen(-1) && !isLeftOpen(1)));
}

// The candidate is the cutting point of a diagonal: one of two tiger's mouths, or a knight's move.
//   . O .
//   O c *
//   . * *
Cell GuardDiagonal(const Shape& at) {
  if (!at.AreOwn({{-1, 0}, {0, -1}}) || !at.AreFree({{0, 1}, {1, 0}}) || at.X() >= FarSecondLine ||
      at.Y() >= FarSecondLine) {
    return NoPoint;
  }
  if (SuitsTigersMouth(at)) return at(0, 1);
  if (SuitsTigersMouth(at.Transposed())) return at(1, 0);

  const bool isFirm =
      at.AnyOwn({{-1, 1}, {1, -1}}) || (at(-1, 0).Liberties() > 2 && at(0, -1).Liberties() > 2);
  return at(1, 1).IsFree() && isFirm && !at.AreOther({{2, 0}, {0, 2}}) ? at(1, 1) : NoPoint;
}

// The candidate lies in a tiger's mouth already, so the move can go further out.
//   . O c O
//   * . O .
//   * * . .
Cell StepOutFromTigersMouth(const Shape& at, Axis axis) {
  if (!at(0, 1).IsOwn() || !at.AreEmpty({{-1, 1}, {1, 1}}) || !at.AreFree({{-2, 1}, {-1, 2}})) {
    return NoPoint;
  }
  // The two axes differ: only in a row is the step along it preferred, and its room checked.
  const auto hasRoom = [&](const Point& point) {
    return axis == Axis::Column || !HasNoNeighbourOfColour(at.State(), at.Own(), point) ||
           point.LibertiesIfOwn() > 2;
  };
  const bool along = at.X() > ThirdLine && !at(-2, 0).IsOwn() && hasRoom(at(-2, 1));
  const bool across = at.Y() < FarThirdLine && !at(0, 2).IsOwn() && hasRoom(at(-1, 2));
  if (along && (axis == Axis::Row || !across)) return at(-2, 1);
  if (across) return at(-1, 2);

  const bool fits = at.X() > ThirdLine && at.Y() < FarThirdLine && at(-2, 2).IsFree() &&
                    !at.AreOther({{-3, 1}, {-1, 3}});
  return fits ? at(-2, 2) : NoPoint;
}

// The anchor of a jump has a stone attached behind it, and extends sideways.
//   O c @ X
//   . . * .
Cell ExtendFromAttachment(const Shape& at, Cell anchor) {
  const bool fits = at(1, 0) == anchor && at(2, 0).IsOther() && at(1, 1).IsFree() &&
                    at.AreEmpty({{0, 1}, {0, -1}, {2, 1}, {1, 2}});
  return fits ? at(1, 1) : NoPoint;
}

// A bamboo joint, or a table shape where there is room for it.
//   O c O
//   * . O
//   * . .
Cell MakeBambooJoint(const Shape& at) {
  if (!at(1, 1).IsOwn() || !at(0, 1).IsEmpty() || !at(-1, 1).IsFree() ||
      at(-1, 1).Status() >= EyeRegionTemp) {
    return NoPoint;
  }
  return at(-1, 2).IsFree() && at.AreEmpty({{-2, 1}, {0, 2}}) ? at(-1, 2) : at(-1, 1);
}

// A tiger's mouth on the side of the jump that opposing stones threaten.
//   O c O
//   X * .
Cell FaceThreatToJump(const Shape& at) {
  const bool fits =
      at.AreFree({{0, 1}, {0, -1}}) && (at(0, 2).IsEmpty() || at.Y() == FarSecondLine) &&
      (AreStoneAndSpace(at.Other(), at(-1, 1), at(1, 1)) || at.AreOther({{-1, 2}, {1, 2}}));
  return fits ? at(0, 1) : NoPoint;
}

// The candidate lies in a one-point jump.
Cell ImproveJump(const Shape& candidate, Cell anchor, Axis axis) {
  const Shape at = axis == Axis::Row ? candidate : candidate.Transposed();
  if (!at.AreOwn({{1, 0}, {-1, 0}})) return NoPoint;

  const Shape turned = at.FlipX().FlipY();
  for (const Shape side : {at, at.FlipX(), at.FlipY(), turned}) {
    if (const Cell point = StepOutFromTigersMouth(side, axis); point != NoPoint) return point;
  }
  for (const Shape side : {at, at.FlipY(), at.FlipX(), turned}) {
    if (const Cell point = ExtendFromAttachment(side, anchor); point != NoPoint) return point;
  }
  for (const Shape side : {at, at.FlipX(), at.FlipY(), turned}) {
    if (const Cell point = MakeBambooJoint(side); point != NoPoint) return point;
  }
  const Cell point = FaceThreatToJump(at);
  return point != NoPoint ? point : FaceThreatToJump(at.FlipY());
}

// A jump on the third line is guarded from below, by blocking a stone that slides under it.
//   | . X .
//   | . * O
//   | . . c
//   | . . O
Cell BlockUnderJump(const Shape& at) {
  const bool fits = at.AreOwn({{0, 1}, {0, -1}}) && at.X() == ThirdLine && at(-1, -1).IsFree() &&
                    at.AreEmpty({{-1, 0}, {-2, 0}, {-2, -1}}) && at(-1, -2).IsSoundOther();
  return fits ? at(-1, -1) : NoPoint;
}

// An opposing stone faces the cut of a diagonal wall. It is attached to from outside if the space
// is wide, or else blocked on the side of a friend.
//   . * . .
//   * X * O
//   . * c O
//   . O O .
Cell AnswerStoneFacingCut(const Shape& at) {
  if (!at(-1, -1).IsOther() || !at.AreOwn({{1, 0}, {0, 1}}) || !at.AreFree({{-1, 0}, {0, -1}})) {
    return NoPoint;
  }
  if (at.AreFree({{-2, -1}, {-1, -2}}) &&
      at.AreEmpty({{-2, 0}, {0, -2}, {-2, -2}, {-3, -1}, {-1, -3}})) {
    for (const Shape side : {at, at.Transposed()}) {
      if (side.AreEmpty({{-3, 0}, {-4, -1}, {-3, -2}})) return side(-2, -1);
    }
  }
  for (const Shape side : {at, at.Transposed()}) {
    if (side.AnyOwn({{-2, -1}, {-3, -1}}) || (side(-2, 0).IsEmpty() && side(-3, 0).IsOwn())) {
      return side(-1, 0);
    }
  }
  return NoPoint;
}

}  // namespace

Cell FindBetterShapePoint(const Anchor& anchor, Cell candidate) {
  const Shape point = anchor.From(candidate);
  Cell better = NoPoint;
  const auto orElse = [&](CopyList copies, auto find) {
    if (better == NoPoint) better = point.FirstFound(copies, find);
  };

  orElse({I, V, H, R2, D, R1, R3, A}, [&](const Shape& at) { return StepPastAnchor(at, anchor); });
  orElse({I, V, H, R2, D, R1, R3, A}, JumpBesideKnightsMove);
  orElse({I, V, H, R2}, [&](const Shape& at) { return HaneThatProtectsCut(anchor.State(), at); });
  if (HasNoNeighbourOfColour(anchor.State(), anchor.Other(), candidate)) {
    orElse({I, D, V, R3, H, R1, R2, A}, ConnectLightly);
  }
  orElse({I, A, V, R1}, GuardDiagonal);
  if (better == NoPoint) better = ImproveJump(point, anchor, Axis::Row);
  if (better == NoPoint) better = ImproveJump(point, anchor, Axis::Column);
  orElse({I, V, H, R2, D, R1, R3, A}, BlockUnderJump);

  // A wall that rises to the right needs both its ends; for a falling one, either will do.
  if (point.AreOwn({{-1, 1}, {1, -1}})) orElse({I, R2}, AnswerStoneFacingCut);
  if (point.AnyOwn({{-1, -1}, {1, 1}})) orElse({V, H}, AnswerStoneFacingCut);
  return better;
}

}  // namespace marlowin::laterules
