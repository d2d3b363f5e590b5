/*
 * Answers questions about a single point or stone from its close surroundings, and turns to a
 * flood or a capture reading only when the cheaper tests have not settled the matter.
 * `DiagonalSteps` lets the same code look towards all four diagonals, for double ataris, friends
 * and squares. `IsEyeSpoilingPoint` alone puts a trial stone on the board, which is why it needs a
 * mutable state.
 */
#include "engine/analysis/point_tests.h"

#include "engine/reading/capture.h"
#include "engine/reading/liberties.h"
#include "engine/reading/neighbours.h"
#include "engine/reading/trial.h"
#include "rules/orientation.h"

namespace marlowin::analysis {
namespace {

// The two points between a cell and one of its diagonals are `cell + across` and `cell + down`.
// These come in the order of `Diagonals`.
constexpr std::array DiagonalSteps = {StridesOf(R2), StridesOf(H), StridesOf(V), StridesOf(I)};

// Counts the points round a stone, as far as its opponent's influence lets it go.
class RoomFlood {
 public:
  // The whole flood runs during construction, after the member initialisers have set `points_` to
  // -1.
  RoomFlood(const GameState& state, Cell stone)
      : state_(state), hostile_(SideOf(Other(state.Board[stone]))) {
    Visit(stone);
  }

  bool IsRoomy() const { return points_ > LargestDeadSpace; }

 private:
  static constexpr int LargestDeadSpace = 6;

  // A point under hostile influence counts only where it leads nowhere.
  bool CanEnter(Cell from, Cell to) const {
    // Points already seen count as shut, so whether a hostile point gets in can depend on the
    // order of the visits.
    const auto isShut = [&](Cell cell) {
      return seen_.Contains(cell) || !IsEmpty(state_, cell) || state_.PointStatus[cell] == hostile_;
    };
    return IsEmpty(state_, to) && !seen_.Contains(to) &&
           (state_.PointStatus[to] != hostile_ || AllOf(OtherNeighbours(from, to), isShut));
  }

  void Visit(Cell cell) {
    ++points_;
    seen_.Insert(cell);
    for (const Cell neighbour : Neighbours(cell)) {
      // The count goes from -1 to 0 on the stone and reaches 7 on the seventh point. That is more
      // than `LargestDeadSpace`, so the recursion ends there even on an open board.
      if (!IsRoomy() && CanEnter(cell, neighbour)) Visit(neighbour);
    }
  }

  const GameState& state_;
  int hostile_;
  CellSet seen_;
  int points_ = -1;  // The stone itself is no room.
};

// The empty point that would make a square of three stones of `colour`, else `NoPoint`. The corner
// of the three is `stone`.
Cell FindSquareGap(const Position& position, Colour colour, Cell stone) {
  // `stone` is taken to be of `colour` without a test, so callers must see to that. The first gap
  // in the order of `DiagonalSteps` wins.
  for (const Strides step : DiagonalSteps) {
    const Cell gap = stone + step.Step(1, 1);
    if (position.Board[stone + step.across] == colour &&
        position.Board[stone + step.down] == colour && IsEmpty(position, gap)) {
      return gap;
    }
  }
  return NoPoint;
}

}  // namespace

bool IsEyeSpoilingPoint(GameState& state, Colour colour, Cell point) {
  if (!IsEmpty(state, point)) return false;

  const Colour victim = Other(colour);
  FixedList<ChainId, 4> met;
  FixedList<Cell, 4> pressed;  // One stone of each chain that would be left with two liberties.
  for (const Cell cell : Neighbours(point)) {
    if (state.Board[cell] != victim) continue;
    if (!IsUnsupported(Point(state, cell, colour))) {
      // A stone on `point` would take one of the two liberties and leave this chain in atari.
      if (state.Liberties[cell] == 2) return true;
      if (state.Liberties[cell] == 3 && !met.contains(state.ChainMap[cell])) {
        pressed.push_back(cell);
      }
    }
    met.push_back(state.ChainMap[cell]);
  }
  if (pressed.empty()) return false;

  // Two chains with three liberties each have two after `point` and one after the diagonal stone
  // that touches both. `pressed` holds one stone a chain, so two stones of the same chain do not
  // pass for a double atari.
  const auto allowsDoubleAtari = [&](Strides step) {
    return pressed.contains(point + step.across) && pressed.contains(point + step.down) &&
           CountLibertiesIfPlayed(state, colour, point + step.Step(1, 1)) > 1;
  };
  if (AnyOf(DiagonalSteps, allowsDoubleAtari)) return true;

  // The stone must stand while the chains are read. As a named object it lives until the result
  // has been worked out.
  const TrialStone attack(state, colour, point);
  return AnyOf(pressed, [&](Cell stone) { return IsChainCapturedAfterMove(state, victim, stone); });
}

bool IsLoneAtariNeighbour(const Position& position, Colour colour, Cell point) {
  // This counts stones and not chains: a chain in atari that touches the point twice gives 2, and
  // the answer is false.
  return IsSurroundedBy(position, colour, point) &&
         CountOf(Neighbours(point), [&](Cell cell) { return position.Liberties[cell] == 1; }) == 1;
}

bool HasOneFreeDiagonal(const GameState& state, Colour colour, Cell point) {
  // The point is seen from the other side, so that `IsLiveOther` picks out the stones of `colour`.
  return CountOf(Point(state, point, Other(colour)).Diagonals(), IsLiveOther) == 1;
}

bool IsSelfAtariBesidePoint(const Position& position, Colour colour, Cell point) {
  const Cell beside = FindEmptyNeighbour(position, point);
  // With no chain in atari next to `beside`, the stone would capture nothing, so the plain liberty
  // count is the true one.
  return beside != NoPoint && HasNoNeighbourInAtari(position, point) &&
         HasNoNeighbourInAtari(position, beside) &&
         HasNoNeighbourOfColour(position, colour, beside) &&
         CountLibertiesIfPlayed(position, colour, beside) == 1;
}

bool HasRoomToLive(const GameState& state, Cell stone) {
  const auto leadsToFriend = [&](Strides step) {
    return state.Board[stone + step.Step(1, 1)] == state.Board[stone] &&
           (IsEmpty(state, stone + step.across) || IsEmpty(state, stone + step.down));
  };
  return NoneOf(DiagonalSteps, leadsToFriend) && RoomFlood(state, stone).IsRoomy();
}

Cell FindSquareGapNear(const Position& position, Colour colour, Cell stone) {
  if (const Cell gap = FindSquareGap(position, colour, stone)) return gap;
  for (const Cell next : Neighbours(stone)) {
    if (position.Board[next] != colour) continue;
    if (const Cell gap = FindSquareGap(position, colour, next)) return gap;
  }
  return NoPoint;
}

Cell FindSquareCompletionPoint(const Position& position, Colour colour, Cell stone) {
  if (const Cell gap = FindSquareGap(position, colour, stone)) return gap;
  for (const Cell next : Neighbours(stone)) {
    if (position.Board[next] != colour) continue;
    if (const Cell gap = FindSquareGap(position, colour, next)) return gap;
    // Each arm is followed to its end before the next begins, so a gap two steps along the first
    // arm comes before one found a single step along the second.
    for (const Cell further : OtherNeighbours(stone, next)) {
      if (position.Board[further] != colour) continue;
      if (const Cell gap = FindSquareGap(position, colour, further)) return gap;
    }
  }
  return NoPoint;
}

}  // namespace marlowin::analysis
