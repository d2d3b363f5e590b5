#include <array>

#include "engine/search/move_choice.h"
#include "rules/walks.h"

namespace marlowin {
namespace {

// The nine points between a 3-3 point and the centre, and the ten draws among them. The 4-4 point
// has two.
struct OpeningBlock {
  Cell middle;
  std::array<Cell, 10> draws;
};

// Counted from 1 at the upper left.
constexpr Cell Spot(int column, int row) {
  return CellAt(FirstLine + column - 1, FirstLine + row - 1);
}

// clang-format off
constexpr std::array<OpeningBlock, 4> OpeningBlocks = {{
    {Spot(6, 4), {Spot(5, 3), Spot(6, 3), Spot(7, 3), Spot(5, 4), Spot(7, 4),
                   Spot(7, 5), Spot(6, 5), CentrePoint, Spot(6, 4), Spot(6, 4)}},
    {Spot(6, 6), {Spot(7, 7), Spot(6, 5), Spot(7, 5), Spot(5, 6), Spot(7, 6),
                   Spot(5, 7), Spot(6, 7), CentrePoint, Spot(6, 6), Spot(6, 6)}},
    {Spot(4, 4), {Spot(3, 3), Spot(4, 3), Spot(5, 3), Spot(3, 4), Spot(5, 4),
                   Spot(3, 5), Spot(4, 5), CentrePoint, Spot(4, 4), Spot(4, 4)}},
    {Spot(4, 6), {Spot(3, 5), Spot(4, 5), Spot(5, 7), Spot(3, 6), Spot(5, 6),
                   Spot(3, 7), Spot(4, 7), CentrePoint, Spot(4, 6), Spot(4, 6)}},
}};
// clang-format on

}  // namespace

Cell ChooseOpeningCornerMove(const Position& position, Random& random) {
  const auto isEmpty = [&](Cell cell) { return IsEmpty(position, cell); };
  for (const auto& [middle, draws] : OpeningBlocks) {
    if (!isEmpty(middle) || !AllOf(Surroundings(middle), isEmpty)) continue;
    const Cell drawn = draws[random.Below(std::ssize(draws))];
    if (AllOf(Neighbours(drawn), isEmpty)) return drawn;
  }
  return NoPoint;
}

}  // namespace marlowin
