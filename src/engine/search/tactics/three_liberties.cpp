/*
 * Judges a chain of three liberties by supposing an attacker's stone on one and reading what the
 * other two are worth. FindLineOfLiberties turns a straight trio into the view that
 * FindSqueezedSide takes as its middle.
 */
#include "engine/search/tactics/three_liberties.h"

#include "engine/reading/capture.h"
#include "engine/reading/net.h"
#include "engine/reading/sequences.h"

namespace marlowin::tactics {
namespace {

bool AreBothExtensionsCaptured(const Anchor& chain, const Block& block) {
  return block.LeavesRoomBelow(4) && AllOf(block.others, [&](const Liberty& extension) {
           // Room below 3 counts as caught unread, and 4 or more has already failed, so with 2 and
           // 3 a single reading decides.
           return extension.room < 3 ||
                  IsCapturedAfterOpponentStone(chain.State(), chain.Own(), block.point, extension);
         });
}

}  // namespace

bool DoesBlockCatch(const Anchor& chain, const Block& block) {
  return (AreBothExtensionsCaptured(chain, block) ||
          IsCaughtEitherWay(chain.State(), chain.Own(), block.point, block.others[0],
                            block.others[1])) &&
         !IsCapturedAfterPlay(chain.State(), chain.Other(), block.point);
}

bool IsConnectingLiberty(const Point& chain, const Point& liberty) {
  const auto isAnotherChain = [&](const Point& stone) {
    return stone.IsOwn() && !stone.SharesChainWith(chain);
  };
  return AnyOf(liberty.Neighbours(), isAnotherChain) && !IsFalseEye(liberty);
}

std::optional<Shape> FindLineOfLiberties(const LibertyTrio& liberties) {
  for (const auto& [middle, ends] : Blocks(liberties)) {
    // Cells m - 1 and m + 1 sum to 2m, but so do diagonal or wider pairs, which the tests below
    // drop.
    if (ends[0] + ends[1] != 2 * middle) continue;
    const bool isColumn = CellX(ends[0]) == CellX(ends[1]);
    const bool isRow = CellY(ends[0]) == CellY(ends[1]);
    const Shape at = Shape(middle).Copy(isColumn ? I : D);
    if ((isColumn || isRow) && at(0, -2).IsOther(libs > 1) && at(0, 2).IsOther(libs > 1)) return at;
  }
  return std::nullopt;
}

std::optional<Shape> FindSqueezedSide(GameState& state, const Shape& middle) {
  // Flipping x leaves (0, 1) in place, so the two tries differ only in the side that must hold the
  // chain.
  for (const Shape at : {middle, middle.FlipX()}) {
    if (at(1, 0).IsOwn() && at.AreFree({{1, -1}, {1, 1}}) && at(1, -1).LibertiesIfOther() > 2 &&
        at(1, 1).LibertiesIfOther() > 2 &&
        IsCapturedAfterOpponentStone(state, at.Own(), middle, at(0, 1))) {
      return at;
    }
  }
  return std::nullopt;
}

}  // namespace marlowin::tactics
