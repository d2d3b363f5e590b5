#include "engine/firsthit/neutral_points.h"

#include "engine/firsthit/repairs.h"
#include "engine/reading/capture.h"

namespace marlowin::firsthit {
namespace {

bool IsSafeToFill(GameState& state, const Point& point) {
  return point.LibertiesIfOwn() > 2 || !IsCapturedAfterPlay(state, point.Own(), point);
}

// Alike, but not of one chain. Empty points with different marks count too.
bool AreApart(const Point& first, const Point& second) {
  return first.Content() == second.Content() && !first.SharesChainWith(second);
}

// A stone on `point` would join two chains, or part them.
bool LiesBetweenChains(const Shape& point) {
  const auto isAcross = [](const Shape& at) { return AreApart(at(1, 0), at(-1, 0)); };
  const auto isRoundCorner = [](const Shape& at) {
    const Colour colour = at(1, 0).Content();
    return AreApart(at(1, 0), at(0, 1)) &&
           (at(1, 1).IsStone() ||
            (at(1, 1).IsTerritory() && !at(2, 1).Holds(colour) && !at(1, 2).Holds(colour)));
  };
  return point.AnyMatch({I, D}, isAcross) || point.AnyMatch({I, V, H, R2}, isRoundCorner);
}

// `point` is a liberty of a three-liberty chain that has another, open to attack, in territory.
bool ShortensChainByTerritory(const Shape& point) {
  const auto isWeakSpot = [](const Point& inside) {
    return inside.IsTerritory() && (inside.IsFree() || inside.LibertiesIfOther() > 1);
  };
  return point.AnyMatch({I, H, D, R3}, [&](const Shape& at) {
    return at(1, 0).Liberties() == 3 && at(1, 0).IsSound() &&
           (isWeakSpot(at(1, -1)) || isWeakSpot(at(1, 1)) || isWeakSpot(at(2, 0)));
  });
}

}  // namespace

// A neutral point off the edge, two steps from territory by way of a point under influence.
Cell TakePointNearTerritory(GameState&, const Point& point) {
  if (point.Status() != NeutralRegion || point.Line() < 2) return NoPoint;
  const bool leadsToTerritory = Shape(point).AnyMatch({I, H, D, R3}, [](const Shape& at) {
    return at(1, 0).IsClaimed() &&
           (at(1, -1).IsTerritory() || at(1, 1).IsTerritory() || at(2, 0).IsTerritory());
  });
  return leadsToTerritory && point.LibertiesIfOwn() > 2 ? point : NoPoint;
}

// A liberty at a borders territory. With influence over it, the neutral point at b secures it; with
// an opposing stone at b, it is taken itself.
//   . b
//   @ a
//   . t
Cell SecureBorderPoint(const Anchor& anchor) {
  if (!anchor.IsSound()) return NoPoint;
  const auto isContested = [](const Shape& at) {
    return at(1, -1).IsEmpty() && at(1, 1).IsSoundOther() &&
           (at(0, -1).IsTerritory() || at(1, -2).IsTerritory());
  };
  return anchor.FirstFound({I, H, D, R3}, [&](const Shape& at) -> Cell {
    const Point border = at(1, 0);
    if (!border.IsFree()) return NoPoint;
    for (const Shape& side : BothSides(at)) {
      if (border.IsClaimed() && side(1, -1).IsFreeAndNeutral() && side(1, 1).IsTerritory() &&
          side(1, -1).LibertiesIfOwn() > 2) {
        return side(1, -1);
      }
    }
    const bool isWorthTaking =
        AnyOf(BothSides(at), isContested) && (at.IsOpponents() || border.LibertiesIfOwn() > 2);
    return isWorthTaking ? border : NoPoint;
  });
}

// A neutral point that connects or cuts, or that may force a move inside a territory.
Cell FillUsefulNeutralPoint(GameState& state, const Point& point) {
  const bool isUseful = point.IsFreeAndNeutral() &&
                        (LiesBetweenChains(Shape(point)) || ShortensChainByTerritory(Shape(point)));
  return isUseful && IsSafeToFill(state, point) ? point : NoPoint;
}

// Any neutral point; or, where filling it is not safe yet, the connection that makes it so.
Cell FillNeutralPoint(GameState& state, const Point& point) {
  if (!point.IsFreeAndNeutral()) return NoPoint;
  if (IsSafeToFill(state, point)) return point;
  const Cell shortFriend =
      FindNeighbour(point, [](const Point& next) { return next.IsOwn(libs == 3); });
  return shortFriend != NoPoint ? FindCuttingLibertyMove(point.At(shortFriend)) : NoPoint;
}

// Any safe point that is not territory.
Cell FillAnyOpenPoint(GameState& state, const Point& point) {
  return point.Status() <= OffBoardStatus && IsSafeToFill(state, point) ? point : NoPoint;
}

}  // namespace marlowin::firsthit
