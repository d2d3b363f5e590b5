#pragma once

#include <map>
#include <string>
#include <string_view>

#include "rules/game_state.h"
#include "rules/orientation.h"

namespace marlowin::test {

// A position drawn as text, from the upper left corner; what is not drawn is empty.
//
//   . X O a       X, O  a black, a white stone     a to z  an empty point with a name
//   X * @ .       #, @  the same, played last      *       the answer, an empty point too
//
// Rows end at a line break or a '/'. Stones are listed in reading order, so the last one is the
// newest unless one is marked.
class Diagram {
 public:
  explicit Diagram(std::string_view text, Colour mover = Black, Orientation orientation = I);

  // The point with that name; `NoPoint` if the diagram has none.
  Cell operator[](char name) const;
  // A point by its board name, such as "C7", turned with the diagram.
  Cell operator[](std::string_view pointName) const;

  GameState state;

 private:
  Orientation orientation_;
  std::map<char, Cell> named_;
};

// A point by its board name.
Cell At(std::string_view pointName);

// Plays moves such as "E5 C3 pass D4", the sides alternating.
void PlayMoves(GameState& state, std::string_view moves);

// The board as text, for the message of a failing test.
std::string Draw(const Position& position);

}  // namespace marlowin::test
