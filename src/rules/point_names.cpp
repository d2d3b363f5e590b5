/*
 * Turns cells into names and back through two strings, where a character's place is its distance
 * from the first line.
 */
#include "rules/point_names.h"

namespace marlowin {
namespace {

constexpr std::string_view ColumnLetters = "ABCDEFGHJ";
// Rows are counted from the top, so the digits fall: cell 132, at column 6 and row 6, is "A9".
constexpr std::string_view RowDigits = "987654321";
constexpr std::string_view PassName = "pass";

}  // namespace

std::string PointName(Cell move) {
  if (move == Pass) return std::string(PassName);
  if (!IsOnBoard(move)) return "off the board";
  return {ColumnLetters[CellX(move) - FirstLine], RowDigits[CellY(move) - FirstLine]};
}

std::optional<Cell> ParsePoint(std::string_view name) {
  if (name == PassName) return Pass;
  if (name.size() != 2) return std::nullopt;
  const auto column = ColumnLetters.find(name[0]);
  const auto row = RowDigits.find(name[1]);
  if (column == std::string_view::npos || row == std::string_view::npos) return std::nullopt;
  return CellAt(FirstLine + static_cast<int>(column), FirstLine + static_cast<int>(row));
}

}  // namespace marlowin
