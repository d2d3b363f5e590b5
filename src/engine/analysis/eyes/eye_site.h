#pragma once

#include <array>
#include <optional>

#include "engine/analysis/group_marks.h"
#include "engine/analysis/point_tests.h"
#include "engine/reading/nearby.h"
#include "engine/reading/shape.h"
#include "rules/walks.h"

// The words in which the eye judges are written. "Own" is the side whose eye is in question, and
// the origin is the point judged.

namespace marlowin::eyes {

// The point that a judge works from, and through which it marks the points that matter.
class EyeSite : public Shape {
 public:
  constexpr EyeSite(GameState& state, Cell point, Colour owner)
      : Shape(state, point, owner), game_(&state) {}

  constexpr GameState& State() const { return *game_; }
  constexpr EyeSite MovedTo(Cell point) const { return {*game_, point, Own()}; }

  // `NoPoint` takes no mark.
  constexpr void SetKeyPoint(Cell point, int code) const {
    if (point != NoPoint) game_->KeyPoint[point] = code;
  }
  constexpr void MarkEyeMaker(Cell point) const { SetKeyPoint(point, key::EyeMaker(Own())); }
  constexpr void MarkVitalPoint(Cell point) const { SetKeyPoint(point, key::VitalPoint(Own())); }

  // The verdict "a move on `point` makes or spoils this eye", with its mark.
  constexpr int HalfEyeAt(Cell point) const {
    MarkEyeMaker(point);
    return HalfEye;
  }

 private:
  GameState* game_;
};

// A stone as the side sees it that would make an eye by taking it.
constexpr EyeSite SeenByCaptor(GameState& state, Cell stone) {
  return {state, stone, Other(state.Board[stone])};
}

// The stone's chain has been counted as an eye, and no later rule may count it again.
constexpr void MarkCredited(GameState& state, Cell stone) {
  state.ChainHandled[state.ChainMap[stone]] = 1;
}

// An eye value; or nothing, from a rule that leaves the case to the next.
using Verdict = std::optional<int>;

// The best point to make an eye is not always the best point to spoil it.
constexpr bool OwnerMoves(const Point& point) { return point.Own() == point.State().MoverColour(); }
constexpr Cell ByMover(const Point& point, Cell owners, Cell attackers) {
  return OwnerMoves(point) ? owners : attackers;
}

// --- Points ---

constexpr bool InSpace(const Point& point) { return point.Status() == EyeRegionTemp; }
constexpr bool IsNeutral(const Point& point) { return point.Status() == NeutralRegion; }

// Under the owner's influence, but not its territory: a gap in the wall of an eye space.
constexpr bool IsGap(const Point& point) { return point.IsOwnInfluence(); }

// Empty, and under nobody's influence.
constexpr bool IsUnclaimed(const Point& point) {
  return point.IsEmpty() && point.Status() < WhiteSide;
}

// --- Stones ---

using analysis::IsLiveOther;
using analysis::IsUnsupported;
using analysis::IsUnsupportedOther;

constexpr bool HasTwoLiberties(const Point& point) { return point.Liberties() == 2; }

constexpr bool IsShortOfEyes(const Point& stone) {
  return analysis::IsEnclosedAndDying(stone.Status());
}
constexpr bool IsEyeless(const Point& stone) {
  return analysis::IsEnclosedAndEyeless(stone.Status());
}

// Its group has a way out, or more than one eye.
constexpr bool IsStrong(const Point& stone) {
  return stone.Status() < Enclosed || EyeDigit(stone.Status()) > OneEye;
}
constexpr bool IsStrongOther(const Point& point) { return point.IsOther() && IsStrong(point); }

// What speaks against an eye on `point`: the strong opposing stones on its diagonals, and the edge.
// Two make it false.
constexpr int CountEyeFlaws(const Point& point) {
  return CountOf(point.Diagonals(), IsStrongOther) + (point.Line() == 1 ? 1 : 0);
}

// --- Looking outward ---

using PointPair = std::array<Point, 2>;

// The view from `to` along the step from `from`; (0, -1) is above it or to its left.
constexpr Shape Facing(const Point& from, Cell to) {
  const int step = to - from;
  return Shape(from.At(to), {step, step == South || step == North ? East : South});
}

// From each neighbour of `centre`, which lies at (-1, 0).
constexpr std::array<Shape, 4> NeighbourViews(const Point& centre) {
  const auto [east, west, south, north] = Sides(centre);
  return {east.From(1, 0), west.From(1, 0), south.From(1, 0), north.From(1, 0)};
}

// From each diagonal of `centre`, which lies at (-1, -1).
constexpr std::array<Shape, 4> DiagonalViews(const Point& centre) {
  const auto view = [&](Orientation copy) { return Shape(centre).Copy(copy).From(1, 1); };
  return {view(R2), view(H), view(V), view(I)};
}

// The two points on either hand of (dx, 0), for one who looks along the view.
constexpr PointPair Beside(const Shape& at, int dx) { return {at(dx, -1), at(dx, 1)}; }

// The neighbours of a diagonal that lie away from the centre, and those that it shares with it.
constexpr PointPair Outside(const Shape& diagonal) { return {diagonal(1, 0), diagonal(0, 1)}; }
constexpr PointPair Inside(const Shape& diagonal) { return {diagonal(-1, 0), diagonal(0, -1)}; }

// The origin is on the first line, and (1, 0) points along it.
constexpr bool RunsAlongEdge(const Shape& at) { return EdgeDistance(at.Y()) == 1; }

// --- Pairs of points ---

constexpr int CountHolding(const PointPair& pair, Colour content) {
  return CountOf(pair, [&](const Point& point) { return point.Holds(content); });
}
constexpr bool AnyHolds(const PointPair& pair, Colour content) {
  return CountHolding(pair, content) > 0;
}
constexpr bool BothHold(const PointPair& pair, Colour content) {
  return CountHolding(pair, content) == 2;
}

// The empty one of the two, if the other holds `content`.
constexpr Cell FindEmptyOpposite(const PointPair& pair, Colour content) {
  if (pair[0].IsEmpty() && pair[1].Holds(content)) return pair[0];
  if (pair[1].IsEmpty() && pair[0].Holds(content)) return pair[1];
  return NoPoint;
}

constexpr Cell FirstEmpty(const PointPair& pair) {
  return FirstOf(pair, [](const Point& point) { return point.IsEmpty(); });
}

// The opponent can walk into the wall here: it stands in front of the gap, or diagonally in front
// with no own stone on the other diagonal.
//   e * X        e * .
//                . . X
constexpr bool IsPressedGap(const Shape& gap) {
  const PointPair flanks = Beside(gap, 1);
  return IsGap(gap) &&
         (gap(1, 0).IsOther() || (AnyHolds(flanks, gap.Other()) && !AnyHolds(flanks, gap.Own())));
}

}  // namespace marlowin::eyes
