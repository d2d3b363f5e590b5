#pragma once

#include "engine/shapes/anchor.h"

// Attacks on chains that stand on the lowest three lines.

namespace marlowin::firsthit {

Cell AtariAlongSecondLine(const Anchor& anchor);
Cell AtariUnderThirdLineStone(const Anchor& anchor);
Cell StopFirstLineChain(const Anchor& anchor);
Cell CrawlWithAtari(const Anchor& anchor);
Cell AtariUnderSecondLineChain(const Anchor& anchor);
Cell CatchWithHaneUnderneath(const Anchor& anchor);
Cell BlockFirstLineStone(const Anchor& anchor);

}  // namespace marlowin::firsthit
