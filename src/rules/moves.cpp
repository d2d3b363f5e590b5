/*
 * Changes the board in place for a move or its undoing, then works out afresh what follows from
 * it. After a move, dead enemy chains are lifted first, then chains are numbered and their
 * liberties counted, and last the suicide points are marked, as each step reads what the one
 * before has written. Removed stones go on one of two records, chosen by `SearchDepth`, from which
 * the matching undo puts them back.
 */
#include "rules/moves.h"

#include "rules/walks.h"

namespace marlowin {
namespace {

void ClearPoint(GameState& state, Cell point) {
  state.Board[point] = Empty;
  state.Liberties[point] = 0;
  state.ChainMap[point] = NoMark;
  state.ReadLiberties[point] = 0;
  state.ReadChainMap[point] = 0;
}

void RemoveStone(GameState& state, Cell stone) {
  ++state.PrisonersTakenBy(Other(state.Board[stone]));
  if (state.SearchDepth > 0) {
    state.RemovalStack.push_back(stone);
  } else {
    state.CaptureLog.push_back({.point = stone, .move = state.MoveCount, .madeKo = false});
  }
  ClearPoint(state, stone);
}

// Answers the number of stones taken.
int CaptureIfDead(GameState& state, Cell stone) {
  if (!ChainHasNoLiberty(state, stone)) return 0;
  // The whole chain is gathered before the first stone goes, since the flood follows the colours
  // on the board.
  const CellList chain = ConnectedStones(state, stone);
  for (const Cell captured : chain) RemoveStone(state, captured);
  return chain.size();
}

// A lone stone that has taken one stone and stands in atari could be taken back at once, and so on
// for ever.
void BanKoRecapture(GameState& state, Cell capturer) {
  const auto isFriend = [&](Cell cell) { return state.Board[cell] == state.Board[capturer]; };
  const auto isLiberty = [&](Cell cell) { return IsEmpty(state, cell); };
  const auto neighbours = Neighbours(capturer);
  // With no friend beside it and one empty neighbour, the stone's only liberty is the point it has
  // just emptied.
  if (AnyOf(neighbours, isFriend) || CountOf(neighbours, isLiberty) != 1) return;

  state.ChainMap[FirstOf(neighbours, isLiberty)] = KoBan;
  if (state.SearchDepth == 0) state.CaptureLog.back().madeKo = true;
}

// A chain that touches the stone twice counts once, for its points are empty by the second look.
// The sum runs over all neighbours, so taking two lone stones gives 2 and no ko.
void CaptureAround(GameState& state, Cell stone, Colour victim) {
  int captured = 0;
  for (const Cell neighbour : Neighbours(stone)) {
    if (state.Board[neighbour] == victim) captured += CaptureIfDead(state, neighbour);
  }
  if (captured == 1) BanKoRecapture(state, stone);
}

void NumberChains(GameState& state) {
  // `NumberChain` takes 0 for a stone not yet reached, so the old numbers must go first.
  for (const Cell stone : StonesNewestFirst(state)) state.ChainMap[stone] = 0;

  state.ChainCount = 0;
  for (const Cell first : StonesNewestFirst(state)) {
    if (state.ChainMap[first] != 0) continue;
    const ChainId chain = ++state.ChainCount;
    state.ChainSize[chain] = NumberChain(state, first, chain, state.ChainMap, state.Liberties);
  }
}

// A friendly chain with one liberty is no help, since that liberty is this point. An enemy chain
// with one liberty is taken by the move, which makes room.
bool IsSuicide(const Position& position, Colour colour, Cell point) {
  return NoneOf(Neighbours(point), [&](Cell cell) {
    const Colour content = position.Board[cell];
    return content == Empty || (content == colour && position.Liberties[cell] > 1) ||
           (content == Other(colour) && position.Liberties[cell] == 1);
  });
}

void MarkSuicidePoints(GameState& state, Colour next) {
  for (const Cell point : BoardPoints) {
    if (IsFree(state, point) && IsSuicide(state, next, point)) state.ChainMap[point] = IllegalPoint;
  }
}

// Finds the stones by move number, so `MoveCount` must still be that of the move being undone.
void RestoreCapturedStones(GameState& state, Colour capturer) {
  while (!state.CaptureLog.empty() && state.CaptureLog.back().move == state.MoveCount) {
    state.Board[state.CaptureLog.back().point] = Other(capturer);
    --state.PrisonersTakenBy(capturer);
    state.CaptureLog.pop_back();
  }
}

void RestoreKoBan(GameState& state) {
  if (state.CaptureLog.empty()) return;
  const Capture& newest = state.CaptureLog.back();
  if (newest.move == state.MoveCount && newest.madeKo) state.ChainMap[newest.point] = KoBan;
}

// Removes the marks from the empty points that touch a stone.
void ClearPointMarks(GameState& state) {
  const auto holdsStone = [&](Cell cell) { return IsStone(state.Board[cell]); };
  for (const Cell point : BoardPoints) {
    if (state.ChainMap[point] > MaxChains && IsEmpty(state, point) &&
        AnyOf(Neighbours(point), holdsStone)) {
      state.ChainMap[point] = NoMark;
    }
  }
}

}  // namespace

void PlayMove(GameState& state, Colour colour, Cell move) {
  ClearPointMarks(state);
  if (move != Pass) state.Board[move] = colour;
  state.MoveList[++state.MoveCount] = move;
  UpdateBoardAfterMove(state, Other(colour));
}

void UndoLastMove(GameState& state) {
  const Cell move = state.LastMove();
  // A pass leaves no stone to tell its colour. With five moves recorded White is to move, so Black
  // has passed.
  const Colour mover = move == Pass ? Other(ColourToMove(state)) : state.Board[move];

  ClearPointMarks(state);
  if (move != Pass) {
    RestoreCapturedStones(state, mover);
    ClearPoint(state, move);
  }
  --state.MoveCount;
  // Needs the lowered count, to find a ban set by the move before. The update below takes no
  // stones and so would not set it again.
  RestoreKoBan(state);
  UpdateBoardAfterMove(state, mover);
}

void UndoTrialMove(GameState& state, int removalDepth) {
  const Cell move = state.MoveList[state.MoveCount--];
  if (move == Pass) return;

  const Colour mover = state.Board[move];
  ClearPoint(state, move);
  // Done while the captured points are still empty, so that a ko ban on one does not stay under
  // the returning stone.
  for (const Cell neighbour : Neighbours(move)) {
    if (IsEmpty(state, neighbour)) state.ChainMap[neighbour] = NoMark;
  }
  // With `removalDepth` 2 and five entries, three stones return. All get the colour opposite to
  // the mover's, so they must be this one move's captures.
  for (; state.RemovalStack.size() > removalDepth; state.RemovalStack.pop_back()) {
    state.Board[state.RemovalStack.back()] = Other(mover);
    --state.PrisonersTakenBy(mover);
  }
}

void UpdateBoardAfterMove(GameState& state, Colour next) {
  if (state.LastMove() != Pass) CaptureAround(state, state.LastMove(), next);
  NumberChains(state);
  MarkSuicidePoints(state, next);
}

Cell FindKoPoint(const GameState& state) {
  if (state.LastMove() == Pass) return NoPoint;
  return FirstOf(Neighbours(state.LastMove()),
                 [&](Cell cell) { return state.ChainMap[cell] == KoBan; });
}

bool ChainHasNoLiberty(const Position& position, Cell stone) {
  const auto isLiberty = [&](Cell cell) { return IsEmpty(position, cell); };
  return NoneOf(Neighbours(stone), isLiberty) &&
         !AnyNeighbourOf(ConnectedStones(position, stone), isLiberty);
}

int NumberChain(const Position& position, Cell first, ChainId chain, CellMap<int>& chainMap,
                CellMap<int>& liberties) {
  const Colour colour = position.Board[first];
  CellList stones;
  CellSet counted;
  int libertyCount = 0;

  stones.push_back(first);
  chainMap[first] = chain;
  for (int next = 0; next < stones.size(); ++next) {
    for (const Cell cell : Neighbours(stones[next])) {
      if (position.Board[cell] == Empty) {
        // A liberty shared by two stones counts once: three stones in a bend, in the open, have 7
        // and not 8.
        libertyCount += counted.Insert(cell) ? 1 : 0;
      } else if (position.Board[cell] == colour && chainMap[cell] == 0) {
        chainMap[cell] = chain;
        stones.push_back(cell);
      }
    }
  }
  for (const Cell stone : stones) liberties[stone] = libertyCount;
  return stones.size();
}

}  // namespace marlowin
