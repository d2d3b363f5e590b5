#pragma once

#include <algorithm>
#include <iterator>

#include "rules/game_state.h"

// The recurring walks over stones and cells.

namespace marlowin {

// The entries of the move list from `newestSlot` back that `Filter` lets through. It looks at an
// entry only on reaching it, so it sees what the loop's body has changed.
template <class Filter>
class MoveWalk {
 public:
  class Iterator {
   public:
    constexpr Iterator(const GameState& state, int slot, Filter filter)
        : state_(&state), slot_(slot), filter_(filter) {
      Seek();
    }

    constexpr Cell operator*() const { return state_->MoveList[slot_]; }
    constexpr bool operator==(std::default_sentinel_t) const { return slot_ == 0; }
    constexpr Iterator& operator++() {
      --slot_;
      Seek();
      return *this;
    }

   private:
    constexpr void Seek() {
      while (slot_ > 0 && !filter_(*state_, **this)) --slot_;
    }

    const GameState* state_;
    int slot_;
    Filter filter_;
  };

  constexpr MoveWalk(const GameState& state, int newestSlot, Filter filter)
      : state_(state), newestSlot_(newestSlot), filter_(filter) {}

  constexpr Iterator begin() const { return {state_, newestSlot_, filter_}; }
  constexpr std::default_sentinel_t end() const { return {}; }

 private:
  const GameState& state_;
  int newestSlot_;
  Filter filter_;
};

inline constexpr auto HoldsStone = [](const GameState& state, Cell cell) {
  return IsStone(state.Board[cell]);
};

// Every stone. One on a point that has been played twice is met twice.
constexpr auto StonesNewestFirst(const GameState& state) {
  return MoveWalk(state, state.MoveCount, HoldsStone);
}

// The newest stone of every chain, in the order of the chains' numbers.
constexpr auto EachChainOnce(const GameState& state) {
  return MoveWalk(state, state.MoveCount, [next = 1](const GameState& game, Cell cell) mutable {
    if (game.ChainMap[cell] != next) return false;
    ++next;
    return true;
  });
}

// The stones of one chain, newest first. None, if `chain` is not a chain's number.
constexpr auto StonesOfChain(const GameState& state, ChainId chain) {
  return MoveWalk(
      state, IsChainId(chain) ? state.MoveCount : 0,
      [chain](const GameState& game, Cell cell) { return game.ChainMap[cell] == chain; });
}

// The cells connected to `start` through cells for which `joins` holds: `start` itself first, the
// others in no promised order.
template <class Joins>
constexpr CellList Flood(Cell start, Joins joins) {
  CellList region;
  CellSet seen;
  region.push_back(start);
  seen.Insert(start);
  for (int next = 0; next < region.size(); ++next) {
    for (const Cell neighbour : Neighbours(region[next])) {
      if (joins(neighbour) && seen.Insert(neighbour)) region.push_back(neighbour);
    }
  }
  return region;
}

// The chain through `stone` as it stands on the board, trial stones included.
constexpr CellList ConnectedStones(const Position& position, Cell stone) {
  const Colour colour = position.Board[stone];
  return Flood(stone, [&](Cell cell) { return position.Board[cell] == colour; });
}

// Questions to put to any of the walks: `AnyOf(Neighbours(point), isInAtari)`.

template <class Cells, class Test>
constexpr bool AnyOf(const Cells& cells, Test test) {
  for (const auto& cell : cells) {
    if (test(cell)) return true;
  }
  return false;
}

template <class Cells, class Test>
constexpr bool NoneOf(const Cells& cells, Test test) {
  return !AnyOf(cells, test);
}

template <class Cells, class Test>
constexpr bool AllOf(const Cells& cells, Test test) {
  return !AnyOf(cells, [&](const auto& cell) { return !test(cell); });
}

template <class Cells, class Test>
constexpr int CountOf(const Cells& cells, Test test) {
  int count = 0;
  for (const auto& cell : cells) {
    if (test(cell)) ++count;
  }
  return count;
}

// `NoPoint` when no cell passes.
template <class Cells, class Test>
constexpr Cell FirstOf(const Cells& cells, Test test) {
  for (const auto& cell : cells) {
    if (test(cell)) return cell;
  }
  return NoPoint;
}

// What `find` answers for the first of `items` for which it answers anything.
template <class Items, class Find>
constexpr Cell FirstAnswer(const Items& items, Find find) {
  for (const auto& item : items) {
    if (const Cell point = find(item); point != NoPoint) return point;
  }
  return NoPoint;
}

// Whether a neighbour of any of the cells passes: `AnyNeighbourOf(StonesOfChain(...), isWeak)`.
template <class Cells, class Test>
constexpr bool AnyNeighbourOf(const Cells& cells, Test test) {
  return AnyOf(cells, [&](Cell cell) { return AnyOf(Neighbours(cell), test); });
}

}  // namespace marlowin
