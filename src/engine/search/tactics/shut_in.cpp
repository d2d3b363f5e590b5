#include "engine/search/tactics/shut_in.h"

#include "engine/analysis/point_tests.h"
#include "engine/reading/chain_relations.h"
#include "engine/search/tactics/chain_view.h"

namespace marlowin::tactics {
namespace {

bool IsPastOpening(const GameState& state) { return state.MoveCount > 5; }

// A lone stone, or a pair in atari that could only fill its own eye.
bool IsSmall(const Point& stone) {
  return stone.Size() == 1 ||
         (stone.Size() == 2 && stone.InAtari() &&
          analysis::IsLoneAtariNeighbour(stone.State(), stone.Own(), stone.AtariLiberty()));
}

bool TouchesLastMove(const Point& stone) {
  const Cell last = stone.State().LastMove();
  return stone == last || AreOrthogonalNeighbours(stone, last);
}

// On a diagonal stands a friend, a stone in atari, or a short chain that is still fighting to live.
bool HasDiagonalProspect(const Point& stone) {
  const auto isOwnTerritory = [](const Point& point) { return point.IsOwnTerritory(); };
  const bool friendsCount =
      IsPastOpening(stone.State()) || AnyOf(stone.Neighbours(), isOwnTerritory);
  return AnyOf(stone.Diagonals(), [&](const Point& diagonal) {
    return (friendsCount && (diagonal.InAtari() || diagonal.IsOwn())) ||
           (diagonal.Liberties() == 2 && HasProspects(diagonal));
  });
}

bool HasNoHighMarkedNeighbour(const Point& point) {
  return NoneOf(point.Neighbours(),
                [](const Point& neighbour) { return neighbour.Mark() > SelfAtariPoint; });
}

// On the edge the stone matters to the endgame; on the second line it may yet slip out.
bool HasEdgeProspect(const Point& stone) {
  if (stone.Line() == 1 && IsPastOpening(stone.State()) && HasNoHighMarkedNeighbour(stone)) {
    return true;
  }
  return AnyOf(AllViews(stone), [](const Shape& at) {
    return at.X() == SecondLine &&
           (at(1, 1).IsEmpty() ||
            (at(-1, 0).IsEmpty() && at(-1, 1).KeyPoint() == key::SharedSideMark));
  });
}

// A stone in atari would run towards (1, 0) into the open, to friends, or to a capture.
bool HasWayOut(const Shape& at) {
  if (!at(1, 0).IsEmpty()) return false;
  if (at(2, 0).IsEmpty() && at(3, 0).IsOther(libs == 1)) return true;

  const int ahead = at(2, -1).Content() + at(2, 0).Content() + at(2, 1).Content();
  if (at.IsOpponents() && at.AreOwn({{1, -1}, {1, 1}}) && (ahead == Empty || ahead == at.Own())) {
    return true;
  }
  return ahead == Empty && (!at.IsCopy(I) || IsPastOpening(at.State()));
}

bool HasProspectInAtari(const Point& stone) {
  const GameState& state = stone.State();
  const Cell moveBeforeLast = state.MoveList[state.MoveCount - 1];
  const auto isShortChain = [&](const Point& point) {
    return point.Liberties() == 2 || (point != stone && point.IsOwn(libs == 1));
  };
  return state.EyeCaptureMark[stone.Chain()] != 0 || stone.SharesChainWith(moveBeforeLast) ||
         AnyOf(Sides(stone), HasWayOut) || AnyOf(stone.AtariLiberty().Neighbours(), isShortChain);
}

// The wall is cut, or one of its stones is shut in from outside.
//   X . O
//   @ X O      @ X
//   X . O      X O
bool HasFlawedWall(const Point& stone) {
  const auto isShutInFromOutside = [](const Shape& at) {
    return at.AreOther({{0, -1}, {0, 1}, {1, 0}}) && at.AreEmpty({{1, -1}, {1, 1}}) &&
           at.AreOwn({{2, -1}, {2, 0}, {2, 1}});
  };
  const auto isCut = [](const Shape& at) {
    return at.AreOther({{1, 0}, {0, 1}}) && at(1, 1).IsSoundOwn();
  };
  return AnyOf(Sides(stone), isShutInFromOutside) || AnyOf(Quadrants(stone), isCut);
}

bool FacesGroupShortOfEyes(const Point& stone) {
  return AnyWithinJump(
      stone, [](const Point& point) { return point.IsOther() && point.GroupEyeDigit() < TwoEyes; });
}

}  // namespace

bool IsChainShutIn(const Point& stone, int bound) {
  if (!IsSmall(stone) || TouchesLastMove(stone) || HasDiagonalProspect(stone) ||
      HasEdgeProspect(stone) || (stone.InAtari() && HasProspectInAtari(stone)) ||
      FacesGroupShortOfEyes(stone) || HasFlawedWall(stone)) {
    return false;
  }
  return AreSurroundingStonesOneUnit(stone.State(), stone.Other(), stone) &&
         HasNoWeakNeighbourChain(stone.State(), stone.Other(), stone, bound);
}

}  // namespace marlowin::tactics
