/*
 * Reads titled diagrams line by line. Once comments and outer blanks are gone, a title opens a new
 * sketch, and the lines up to the next title fill it with settings, edges and rows. The form is
 * checked here, with the source line in each error; whether a sign or setting suits a certain
 * knowledge file is left to later steps.
 */
#include "knowledge/sketch.h"

#include <charconv>
#include <istream>
#include <sstream>
#include <string_view>

#include "rules/geometry.h"
#include "rules/status_codes.h"

namespace marlowin::knowledge {
namespace {

constexpr std::string_view CommentMark = "//";
constexpr std::string_view TitleMark = "==";
// Digits are not listed, because ParseSign takes them for move numbers first.
constexpr std::string_view Symbols = "XO#@o.*abAB?";

// The result is a view into the given text and must not outlive it. Counting '\r' as a blank lets
// sources with Windows line ends be read.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view Spaces = " \t\r";
  const auto first = text.find_first_not_of(Spaces);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(Spaces) + 1 - first);
}

std::string Quoted(std::string_view text) { return std::string("'").append(text).append("'"); }

int ParseNumber(std::string_view text, int lowest, int highest, int line) {
  text = Trimmed(text);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Both bounds are allowed values. Comparing end refuses a number with something behind it, such
  // as '4x'.
  if (error != std::errc() || end != text.data() + text.size() || number < lowest ||
      number > highest) {
    throw SourceError(line, Quoted(text) + " is not a number from " + std::to_string(lowest) +
                                " to " + std::to_string(highest));
  }
  return number;
}

// "3-7", or "4" for one line.
LineRange ParseRange(std::string_view text, int line) {
  // Without a dash, substr takes the whole text and the range is one line. The second number is
  // parsed with the first as its lower bound, so '3-7' passes and '7-3' is refused.
  const auto dash = text.find('-');
  const int first = ParseNumber(text.substr(0, dash), 1, BoardSize, line);
  if (dash == text.npos) return {first, first};
  return {first, ParseNumber(text.substr(dash + 1), first, BoardSize, line)};
}

void ParseSetting(Sketch& sketch, std::string_view name, std::string_view text, int line) {
  if (name == "value") {
    sketch.value = ParseNumber(text, NoEye, MaxEyeDigit, line);
  } else if (name == "columns") {
    sketch.columns = ParseRange(text, line);
  } else if (name == "lowest line") {
    sketch.lowestLine = ParseNumber(text, 1, EdgeDistance(CentreLine), line);
  } else if (name == "sides") {
    if (text != "both") throw SourceError(line, "'sides' can only be 'both'");
    sketch.isForBothSides = true;
  } else {
    throw SourceError(line, "unknown setting " + Quoted(name));
  }
}

void ParseSign(Sketch& sketch, std::string_view word, int column, int line) {
  // The height still counts the finished rows here, which makes it the index of the current row;
  // ParseRow raises it after the signs are read.
  Sign sign{word.front(), 0, column, sketch.height, line};
  if (word.front() >= '0' && word.front() <= '9') {
    // A sign '12' becomes MoveSymbol with number 12; other signs keep number 0.
    sign.symbol = MoveSymbol;
    sign.number = ParseNumber(word, 1, PointCount, line);
  } else if (word.size() != 1 || Symbols.find(word) == Symbols.npos) {
    throw SourceError(line, "unknown sign " + Quoted(word));
  }
  sketch.signs.push_back(sign);
}

void ParseRow(Sketch& sketch, std::string_view text, int line) {
  if (sketch.edges.bottom) throw SourceError(line, "a row below the lower edge");
  // The text comes trimmed, so a side edge can only be its first or last character. Both are cut
  // off before the words are split, or they would be read as signs.
  const bool hasLeftEdge = text.starts_with('|');
  if (hasLeftEdge) text.remove_prefix(1);
  const bool hasRightEdge = text.ends_with('|');
  if (hasRightEdge) text.remove_suffix(1);

  int width = 0;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) ParseSign(sketch, word, width++, line);

  // The first row sets the width and the side edges that the later rows must match.
  if (sketch.height == 0) {
    sketch.width = width;
    sketch.edges.left = hasLeftEdge;
    sketch.edges.right = hasRightEdge;
  } else if (width != sketch.width) {
    throw SourceError(line, "this row is not as long as the first");
  } else if (hasLeftEdge != sketch.edges.left || hasRightEdge != sketch.edges.right) {
    throw SourceError(line, "an edge must run along every row");
  }
  ++sketch.height;
  // The height already includes this row, so a diagram of exactly BoardSize rows passes.
  if (width > BoardSize || sketch.height > BoardSize) {
    throw SourceError(line, "the diagram is larger than the board");
  }
}

void ParseLine(Sketch& sketch, std::string_view text, int line) {
  // The colon is looked for first; no sign contains one, so no valid row is taken for a setting. A
  // line such as '+---+' is the upper edge before the first row and the lower edge after it.
  if (const auto colon = text.find(':'); colon != text.npos) {
    ParseSetting(sketch, Trimmed(text.substr(0, colon)), Trimmed(text.substr(colon + 1)), line);
  } else if (text.find_first_not_of("+- ") == text.npos) {
    (sketch.height == 0 ? sketch.edges.top : sketch.edges.bottom) = true;
  } else {
    ParseRow(sketch, text, line);
  }
}

}  // namespace

std::vector<Sketch> ParseSketches(std::istream& source) {
  std::vector<Sketch> sketches;
  std::string whole;
  // Blank and comment lines are counted too, so that the numbers match the source.
  for (int line = 1; std::getline(source, whole); ++line) {
    // Without a comment, find gives npos and the whole line is kept. The view points into whole,
    // which the next getline overwrites, so a sketch has to copy what it keeps.
    const std::string_view text =
        Trimmed(std::string_view(whole).substr(0, whole.find(CommentMark)));
    if (text.empty()) continue;

    if (text.starts_with(TitleMark)) {
      Sketch& sketch = sketches.emplace_back();
      sketch.title = Trimmed(text.substr(TitleMark.size()));
      sketch.line = line;
    } else if (sketches.empty()) {
      throw SourceError(line, "a record starts with '== title'");
    } else {
      ParseLine(sketches.back(), text, line);
    }
  }
  return sketches;
}

}  // namespace marlowin::knowledge
