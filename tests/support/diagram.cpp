/*
 * Turns text into positions, and positions back into text, for the tests. The Diagram constructor
 * writes stones straight onto the board, lists them as moves and calls UpdateBoardAfterMove once
 * at the end; PlayMoves instead goes through the rules move by move. Both leave the engine on the
 * side to move.
 */
#include "support/diagram.h"

#include <sstream>
#include <stdexcept>

#include "rules/moves.h"
#include "rules/point_names.h"

namespace marlowin::test {

Diagram::Diagram(std::string_view text, Colour mover, Orientation orientation)
    : orientation_(orientation) {
  Cell playedLast = NoPoint;
  int column = 0;
  int row = 0;
  for (const char sign : text) {
    if (sign == ' ') continue;
    if (sign == '\n' || sign == '/') {
      // A break with nothing drawn before it does not count as a row. A text may therefore begin
      // with a line break, but an empty row needs at least one dot.
      if (column > 0) ++row;
      column = 0;
      continue;
    }
    if (column >= BoardSize || row >= BoardSize) throw std::invalid_argument("diagram too large");
    const Cell point = Transform(CellAt(FirstLine + column++, FirstLine + row), orientation);

    if (sign == 'X' || sign == 'O') {
      state.Board[point] = sign == 'X' ? Black : White;
      state.MoveList[++state.MoveCount] = point;
    } else if (sign == '#' || sign == '@') {
      state.Board[point] = sign == '#' ? Black : White;
      playedLast = point;
    } else if (sign != '.') {
      named_[sign] = point;
    }
  }
  // Added after the loop, so that the marked stone is the newest wherever it stands.
  if (playedLast != NoPoint) state.MoveList[++state.MoveCount] = playedLast;

  state.EngineIsBlack = mover == Black;
  UpdateBoardAfterMove(state, mover);
}

Cell Diagram::operator[](char name) const {
  return named_.contains(name) ? named_.at(name) : NoPoint;
}

Cell Diagram::operator[](std::string_view pointName) const {
  return Transform(At(pointName), orientation_);
}

Cell At(std::string_view pointName) { return ParsePoint(pointName).value(); }

void PlayMoves(GameState& state, std::string_view moves) {
  std::istringstream words{std::string(moves)};
  for (std::string word; words >> word;) {
    const Cell move = At(word);
    // Throwing here keeps a mistake in a test's move list from passing unnoticed. A pass needs no
    // legality check.
    if (move != Pass && !IsLegalPoint(state, move)) throw std::invalid_argument("illegal: " + word);
    PlayMove(state, ColourToMove(state), move);
  }
  state.EngineIsBlack = IsBlackToMove(state);
}

std::string Draw(const Position& position) {
  std::string text = "\n";
  for (int y = FirstLine; y <= FarFirstLine; ++y) {
    for (int x = FirstLine; x <= FarFirstLine; ++x) {
      const Colour content = position.Board[CellAt(x, y)];
      text += content == Black ? " X" : content == White ? " O" : content == Empty ? " ." : " ?";
    }
    text += '\n';
  }
  return text;
}

}  // namespace marlowin::test
