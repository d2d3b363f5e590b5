#pragma once

#include "engine/reading/liberties.h"
#include "rules/game_state.h"
#include "rules/walks.h"

// Stones that are put on the board only to ask a question. Each stands as long as its guard lives,
// and the point then gets back what it held before. `Liberties` and `ChainMap` go on describing
// the position without them.

namespace marlowin {

// Changes what a point holds, and nothing else: puts a stone on it, or lifts one with `Empty`.
class BoardChange {
 public:
  [[nodiscard]] BoardChange(Position& position, Colour content, Cell point)
      : cell_(position.Board[point]), before_(cell_) {
    cell_ = content;
  }
  BoardChange(const BoardChange&) = delete;
  BoardChange& operator=(const BoardChange&) = delete;
  ~BoardChange() { cell_ = before_; }

 private:
  Colour& cell_;
  Colour before_;
};

// Takes a liberty without joining any chain.
class Filler : BoardChange {
 public:
  [[nodiscard]] Filler(Position& position, Cell point) : BoardChange(position, TempStone, point) {}
};

// A move of a trial sequence, listed behind those before it. It captures nothing by itself.
class TrialStone {
 public:
  [[nodiscard]] TrialStone(GameState& state, Colour colour, Cell point)
      : state_(state), point_(point), change_(state, colour, point) {
    state.MoveList[state.MoveCount + ++state.TrialCount] = point;
  }
  ~TrialStone() {
    --state_.TrialCount;
    state_.ReadLiberties[point_] = 0;
    state_.ReadChainMap[point_] = 0;
  }

 private:
  GameState& state_;
  Cell point_;
  BoardChange change_;
};

// Lifts what the newest listed stone captures, and renews the reading tables. They are not renewed
// again when the stones come back.
class TrialCaptures {
 public:
  [[nodiscard]] explicit TrialCaptures(GameState& state);
  TrialCaptures(const TrialCaptures&) = delete;
  TrialCaptures& operator=(const TrialCaptures&) = delete;
  ~TrialCaptures();

  int Count() const { return count_; }

 private:
  GameState& state_;
  Colour victim_;
  int count_;
};

// A trial stone together with its captures.
class TrialMove {
 public:
  [[nodiscard]] TrialMove(GameState& state, Colour colour, Cell point)
      : stone_(state, colour, point), captures_(state) {}

  int Captured() const { return captures_.Count(); }

 private:
  TrialStone stone_;
  TrialCaptures captures_;
};

// Where the newest stone is listed, trial or not.
constexpr int TopSlot(const GameState& state) { return state.MoveCount + state.TrialCount; }

// A reader that has no room for its next stones answers "not captured".
constexpr bool HasTrialRoom(const GameState& state, int stones) {
  return state.TrialCount + stones <= MaxTrialStones;
}

// Every stone, the trial stones first.
constexpr auto ReadStonesNewestFirst(const GameState& state) {
  return MoveWalk(state, TopSlot(state), HoldsStone);
}

// The stones of a chain of `ReadChainMap`, newest first.
constexpr auto StonesOfReadChain(const GameState& state, ChainId chain) {
  return MoveWalk(state, TopSlot(state), [chain](const GameState& game, Cell cell) {
    return game.ReadChainMap[cell] == chain && HoldsStone(game, cell);
  });
}

// The liberties that a stone would have by the reading tables, after taking the nearest stones of
// the adjacent chains in atari, other than `spared`. Exact up to 3; 0 when the point is not empty.
int CountTrialLibertiesIfPlayed(const GameState& state, Colour colour, Cell point,
                                Cell spared = NoPoint);

// A stone of `colour` whose chain has so many liberties by the reading tables.
constexpr bool IsReadStone(const GameState& state, Cell cell, Colour colour, LibertyRange range) {
  return state.Board[cell] == colour && range.Contains(state.ReadLiberties[cell]);
}

}  // namespace marlowin
