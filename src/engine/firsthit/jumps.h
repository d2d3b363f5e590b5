#pragma once

#include "engine/shapes/anchor.h"

// One-point jumps: peeps, wedges and attachments, and the answers to them.

namespace marlowin::firsthit {

Cell ConnectJumpWithAtari(const Anchor& anchor);
Cell CoverJumpWithAtari(const Anchor& anchor);
Cell MendOrSplitThinJump(const Anchor& anchor);
Cell FillSecondLineJump(const Anchor& anchor);
Cell FillJumpToCentre(const Anchor& anchor);
Cell WedgeBetweenWalls(const Anchor& anchor);
Cell AtariAttachmentToJump(const Anchor& anchor);
Cell PlayBetweenTwoJumps(const Anchor& anchor);
Cell GuardPressedJump(const Anchor& anchor);

}  // namespace marlowin::firsthit
