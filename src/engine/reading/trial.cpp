/*
 * Plays captures out on the shared board and takes them back. Construction lifts the chains that
 * the newest listed stone leaves without liberties, then renumbers the reading tables; destruction
 * puts the stones back from the removal stack. The liberty count relies on those tables and
 * changes nothing.
 */
#include "engine/reading/trial.h"

#include "rules/moves.h"

namespace marlowin {
namespace {

void LiftCapturedChains(GameState& state, Cell stone, Colour victim) {
  for (const Cell neighbour : Neighbours(stone)) {
    // A chain that touches the stone twice is lifted once, as its points are Empty by the second
    // look.
    if (state.Board[neighbour] != victim || !ChainHasNoLiberty(state, neighbour)) continue;
    for (const Cell captured : ConnectedStones(state, neighbour)) {
      state.Board[captured] = Empty;
      state.RemovalStack.push_back(captured);
    }
  }
}

// Answers the number of stones lifted.
int RebuildTrialChains(GameState& state, Colour victim) {
  const int depthBefore = state.RemovalStack.size();
  if (const Cell newest = state.MoveList[TopSlot(state)]; newest != Pass) {
    LiftCapturedChains(state, newest, victim);
  }

  // Lifting comes first, so that the freed points count as liberties here.
  FillBoard(state.ReadChainMap, 0);
  FillBoard(state.ReadLiberties, 0);
  ChainId chain = 0;
  for (const Cell stone : ReadStonesNewestFirst(state)) {
    if (state.ReadChainMap[stone] != 0) continue;
    NumberChain(state, stone, ++chain, state.ReadChainMap, state.ReadLiberties);
  }
  return state.RemovalStack.size() - depthBefore;
}

// Two stones deep is enough to tell whether a capture gives breathing room.
CellSet NearestCapturedStones(const GameState& state, Colour victim, Cell point, Cell spared) {
  const auto isTaken = [&](Cell cell) {
    // With `point` empty, an adjacent chain's single liberty is `point` itself.
    return cell != spared && IsReadStone(state, cell, victim, libs == 1);
  };
  CellSet captured;
  for (const Cell neighbour : Neighbours(point)) {
    if (!isTaken(neighbour)) continue;
    captured.Insert(neighbour);
    for (const Cell next : OtherNeighbours(point, neighbour)) {
      if (isTaken(next)) captured.Insert(next);
    }
  }
  return captured;
}

}  // namespace

// `count_` is initialised from `victim_`, so the members must keep their declared order.
TrialCaptures::TrialCaptures(GameState& state)
    : state_(state),
      victim_(Other(state.Board[state.MoveList[TopSlot(state)]])),
      count_(RebuildTrialChains(state, victim_)) {}

TrialCaptures::~TrialCaptures() {
  // Pops as many stones as it pushed, so nested captures must end in reverse order.
  for (int i = 0; i < count_; ++i) {
    state_.Board[state_.RemovalStack.back()] = victim_;
    state_.RemovalStack.pop_back();
  }
}

int CountTrialLibertiesIfPlayed(const GameState& state, Colour colour, Cell point, Cell spared) {
  constexpr int Plenty = 4;
  if (!IsEmpty(state, point)) return 0;
  return CountLibertiesAfterTaking(
      state, colour, point, NearestCapturedStones(state, Other(colour), point, spared), Plenty);
}

}  // namespace marlowin
