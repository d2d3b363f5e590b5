#include "engine/rules2to4/four_liberty_double_threat.h"
#include "engine/rules2to4/four_liberty_links.h"
#include "engine/rules2to4/generators.h"

// The rules for chains of four liberties, in the order in which they post.

namespace marlowin {

void PostShapeRules400(GameState& state) {
  using namespace rules2to4;

  for (const Anchor anchor : StoneAnchors(state)) {
    if (anchor.Liberties() != 4) continue;
    if (anchor.IsActive()) {
      JumpAlongThirdLine(anchor);
      GuardAgainstAtariAndNet(anchor);
      HoldLinkFromWall(anchor);
      HoldDoubleKnightsMove(anchor);
    }
    ConnectJumpWithTwoCuts(anchor);
  }

  for (const Anchor anchor : ChainAnchors(state)) {
    if (anchor.Liberties() == 4 && anchor.IsSound()) GuardAgainstDoubleThreat(anchor);
  }
}

}  // namespace marlowin
