#pragma once

#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A knowledge source as it is written: titled diagrams with their settings. The language is
// described in data/myschool/README.md.

namespace marlowin::knowledge {

class SourceError : public std::runtime_error {
 public:
  SourceError(int line, const std::string& reason) : std::runtime_error(reason), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

// One point of a diagram. Columns and rows count from 0 at its upper left.
struct Sign {
  char symbol;  // `MoveSymbol` for a numbered move.
  int number;
  int column;
  int row;
  int line;
};

inline constexpr char MoveSymbol = '1';
inline constexpr char AnythingSymbol = '?';

struct Edges {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;
};

// Lines of the board, counted from 1.
struct LineRange {
  int first;
  int last;
};

struct Sketch {
  std::string title;
  int line = 0;

  std::vector<Sign> signs;  // In reading order.
  int width = 0;
  int height = 0;
  Edges edges;

  std::optional<int> value;
  std::optional<LineRange> columns;
  std::optional<int> lowestLine;
  bool isForBothSides = false;
};

// Throws `SourceError`.
std::vector<Sketch> ParseSketches(std::istream& source);

}  // namespace marlowin::knowledge
