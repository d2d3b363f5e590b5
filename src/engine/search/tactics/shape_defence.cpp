#include "engine/search/tactics/shape_defence.h"

#include "engine/search/tactics/chain_view.h"

namespace marlowin::tactics {
namespace {

// Each finder takes the chain's newest stone and the liberty. In the diagrams, a is the liberty.

// Pushing along a wall of two liberties.
//   @ *
//   X X
Cell FindPushAlongShortWall(const Point& chain, const Point&) {
  for (const Shape at : AllViews(chain)) {
    const bool runsIntoMouth = at(2, 0).IsEmpty() && at.AreOther({{2, -1}, {2, 1}});
    if (at(1, 0).IsFree() && !runsIntoMouth && at(0, 1).IsOther(libs == 2) && at(1, 1).IsOther() &&
        !at(-1, 1).InAtari()) {
      return at(1, 0);
    }
  }
  return NoPoint;
}

// A jump from the chain's side, away from the edges.
//   O a
//   O . *
Cell FindJumpFromWall(const Point& chain, const Point& liberty) {
  if (liberty.LibertiesIfOwn() < 3) return NoPoint;
  const auto hasWall = [&](const Shape& at) {
    return at(0, 1).IsEmpty() && at(-1, 0).SharesChainWith(chain) &&
           at(-1, 1).SharesChainWith(chain);
  };
  for (const Shape at : Shape(liberty).Copies(V, I, R2, H)) {
    if (at(1, 1).IsFree() && at.X() < FarThirdLine && at.Y() < FarThirdLine &&
        (hasWall(at) || hasWall(at.Transposed())) && at(1, 1).LibertiesIfOwn() > 3) {
      return at(1, 1);
    }
  }
  return NoPoint;
}

// Up to the third line instead of crawling along the second.
//   | . O
//   | . a *
//   | . .
Cell FindStepUpFromSecondLine(const Point& chain, const Point& liberty) {
  if (chain.Liberties() != 3) return NoPoint;
  for (const Shape at : Sides(liberty)) {
    // The sum matches the chain on one side and a free point on the other, and a few chance pairs.
    if (at.X() == SecondLine && at(0, -1).Chain() + at(0, 1).Chain() == chain.Chain() &&
        at(1, 0).IsFree() && at(1, 0).LibertiesIfOwn() > 2) {
      return at(1, 0);
    }
  }
  return NoPoint;
}

// A hanging connection that also links up with a stone further on.
//       O
//   X O .
//   O a *
//   O .
Cell FindHangingConnection(const Point& chain, const Point& liberty) {
  for (const Shape at : AllViews(liberty)) {
    if (at(1, 0).IsFree() && at(-1, 0).SharesChainWith(chain) && at.AreEmpty({{0, 1}, {1, -1}}) &&
        at(-1, -1).IsOther() && at.AreOwn({{0, -1}, {-1, 1}, {1, -2}}) &&
        (chain.Liberties() != 2 || !at(0, 2).SharesChainWith(chain) ||
         at(-1, -1).Liberties() < 3)) {
      return at(1, 0);
    }
  }
  return NoPoint;
}

// A tiger's mouth round the liberty.
//     O
//   O a *
//   O .
Cell FindTigersMouth(const Point& chain, const Point& liberty) {
  for (const Shape at : AllViews(liberty)) {
    if (at(1, 0).IsFree() && at(0, -1).SharesChainWith(chain) && at.AreOwn({{-1, 0}, {-1, 1}}) &&
        at(0, 1).IsEmpty() && !at(1, -1).IsOwn() && (chain.Line() != 2 || LacksEyes(at(-1, 1)))) {
      return at(1, 0);
    }
  }
  return NoPoint;
}

// A move beside the chain, when a friend at one of the points f covers the liberty.
//   f f
//   a .
//   O *
Cell FindCoveredExtension(const Point& chain, const Point& liberty) {
  if (liberty.KeyPoint() == liberty.State().OwnKeyMark()) return NoPoint;
  const auto isCovered = [&](const Shape& at) {
    return at(1, 0).IsEmpty() && at(0, 1).SharesChainWith(chain) &&
           !at.AnyOther({{0, -1}, {1, -1}}) && at.AnyOwn({{0, -1}, {1, -1}});
  };
  for (const Shape at : Shape(liberty).Copies(R2, H, V, I)) {
    if (at(1, 1).IsFree() && (at(2, 1).IsEmpty() || at(1, 2).IsEmpty()) && at.X() < FarSecondLine &&
        at.Y() < FarSecondLine && (isCovered(at) || isCovered(at.Transposed()))) {
      return at(1, 1);
    }
  }
  return NoPoint;
}

// The liberty can be left open when the attacker would be short of liberties on it.
Cell FindExtensionPastLiberty(const Point& chain, const Point& liberty) {
  if (chain.Liberties() != 3 || liberty.LibertiesIfOther() != 2) return NoPoint;
  return FindOpenExtensionBeside(chain, liberty);
}

// An atari on a stone that has wedged in.
//   . *
//   @ X O
Cell FindAtariOnWedge(const Point& chain, const Point&) {
  for (const Shape at : Shape(chain).Copies(R3, A, D, R1, H, R2, I, V)) {
    if (at(1, 0).IsSoundOther(libs == 2) && at(2, 0).IsOwn(libs > 1) && at(1, -1).IsFree() &&
        at(0, -1).IsEmpty()) {
      return at(1, -1);
    }
  }
  return NoPoint;
}

// The attacker cannot fill the liberty, nor the point beyond it, so the chain grows elsewhere.
//   X
//     a .
//   *
Cell FindPointBesideSelfAtari(const Point&, const Point& liberty) {
  if (liberty.LibertiesIfOther() != 1) return NoPoint;
  for (const Shape at : AllViews(liberty)) {
    if (at(-1, -1).IsOther() && at(-1, 1).IsFree() && at(1, 0).LibertiesIfOther() == 1) {
      return at(-1, 1);
    }
  }
  return NoPoint;
}

}  // namespace

Cell FindShapeDefencePoint(const Point& chain, const Point& liberty) {
  for (const auto find : {FindPushAlongShortWall, FindJumpFromWall, FindStepUpFromSecondLine,
                          FindHangingConnection, FindTigersMouth, FindCoveredExtension,
                          FindExtensionPastLiberty, FindAtariOnWedge, FindPointBesideSelfAtari}) {
    if (const Cell point = find(chain, liberty); point != NoPoint) return point;
  }
  return NoPoint;
}

Cell FindOpenExtensionBeside(const Point& chain, const Point& liberty) {
  const auto isClear = [&](const Shape& at) {
    return !at(1, 1).SharesChainWith(chain) && !at(0, 1).IsSelfAtari();
  };
  for (const Shape at : Sides(liberty)) {
    if (at(1, 0).IsFree() && !at(1, 0).IsTerritory() && isClear(at) && isClear(at.FlipY()) &&
        at.AnyOther({{1, -1}, {1, 1}}) && at(1, 0).LibertiesIfOwn() > 2) {
      return at(1, 0);
    }
  }
  return NoPoint;
}

}  // namespace marlowin::tactics
