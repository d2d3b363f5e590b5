#include "engine/rules2to4/four_liberty_links.h"

#include "engine/reading/sequences.h"
#include "engine/rules2to4/traps.h"

namespace marlowin::rules2to4 {
namespace {

// The attacker pushes through a one-point jump at a and is blocked at b. The cut at c then catches
// the anchor, and the cut at d its partner.
//   c b d
//   @ a O
bool ReadThreeStoneSequence(GameState& state, const Shape& at) {
  const auto cutCatches = [&](Cell cut, Cell stone) {
    return IsChainCapturedAfterThreeStones(state, at.Own(), at(1, 0), at(1, -1), cut, stone);
  };
  return at(1, -1).LibertiesIfOwn() <= 4 && at(0, -1).LibertiesIfOther() > 2 &&
         at(2, -1).LibertiesIfOther() > 2 && cutCatches(at(0, -1), at) &&
         cutCatches(at(2, -1), at(2, 0));
}

// The knight's move to (2, -1) gets no help from a stone on (1, -2), behind it.
bool IsKnightsMoveThin(GameState& state, const Shape& at) {
  const Point behind = at(1, -2);
  return behind.IsOther() ||
         (behind.IsEmpty() &&
          (behind.LibertiesIfOwn() < 3 ||
           IsCapturedAfterThreeStones(state, at.Own(), at(1, 0), at(0, -1), at(1, -1), behind)));
}

}  // namespace

// A third-line chain is undermined at one end. It jumps the other way to b, before the cut at a.
//   |   . b .
//   | . . a O
//   | . . @ X
//   | . . O
//   |   X
void JumpAlongThirdLine(const Anchor& anchor) {
  const auto fits = [](const Shape& at) {
    return at.X() == ThirdLine && at(1, 0).IsSteadyOther() && at.AreOwn({{0, 1}, {1, -1}}) &&
           at.AreEmpty({{-1, 0}, {-2, 0}, {-1, -1}, {-1, 1}, {-2, -1}, {-2, 1}}) &&
           at.AreFree({{0, -1}, {0, -2}}) && at.AreEmpty({{0, -3}, {-1, -2}, {1, -2}}) &&
           at(-1, 2).IsOther(libs > 2) && !at(-1, -3).IsOwn() && !at(1, -3).IsOwn();
  };
  if (const auto at = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, fits)) {
    anchor.Post(anchor.IsMovers() ? (*at)(0, -2) : (*at)(0, -1), 5, Reason{409});
  }
}

// A cut would give atari to the diagonal neighbour, and start a net round the anchor's chain.
void GuardAgainstAtariAndNet(const Anchor& anchor) {
  const auto match = anchor.FirstMatch({I, D, V, R3, H, R1, R2, A}, [](const Shape& at) {
    return at(-1, -1).IsOwn(libs == 2) && at(-1, 0).IsFree();
  });
  if (!match) return;

  const Point cut = (*match)(-1, 0);
  if (IsEdgeNetShape(anchor, cut) || IsThirdLineWallShape(anchor)) {
    anchor.Post(cut, anchor.GroupSize(), Reason{401});
  }
}

// A placement at a would part a wall of three from its extension. The defender closes up at b.
//     X
//   O b . O
//   @ . a .
//   O . .
void HoldLinkFromWall(const Anchor& anchor) {
  const auto match = anchor.LastMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at.AreOwn({{0, 1}, {0, -1}, {3, -1}}) && at.AreFree({{2, 0}, {1, -1}, {1, 1}}) &&
           at.AreEmpty({{1, 0}, {3, 0}, {2, -1}, {2, 1}}) && at(1, -2).IsSoundOther(libs > 2);
  });
  if (!match) return;

  const Shape& at = *match;
  if (IsOpponentCapturedAfterTwoStones(anchor.State(), at.Other(), at(2, 0), at(1, -1), at(1, 0))) {
    anchor.Post(anchor.IsMovers() ? at(1, -1) : at(2, 0), 10, Reason{404});
  }
}

// A lone stone links two chains by knight's moves, with an enemy between them. The attacker
// attaches at one of the points a; the defender closes up at one of the points b.
//       X
//   O b . b O
//     a @ a
void HoldDoubleKnightsMove(const Anchor& anchor) {
  GameState& state = anchor.State();
  if (!anchor.AreFree({{1, 0}, {-1, 0}, {0, 1}, {0, -1}})) return;

  const auto isLink = [](const Shape& at) {
    return at(1, -1).IsFree() && at(2, -1).IsOwn(libs > 2) && at(1, 0).LibertiesIfOther() > 2;
  };
  const auto choose = [&](const Shape& at) {
    if (anchor.IsMovers()) return at(-1, -2).IsEmpty() ? at(-1, -1) : at(1, -1);
    const bool fromLeft = at(-1, -2).IsOther() || (at(1, -2).IsEmpty() && at(2, -2).IsOther());
    return fromLeft ? at(-1, 0) : at(1, 0);
  };
  for (const Shape at : anchor.Copies(I, V, D, R1)) {
    if (at(0, -2).IsOther(libs > 2) && isLink(at) && isLink(at.FlipX()) &&
        at(0, 1).LibertiesIfOwn() < 6 && IsKnightsMoveThin(state, at.FlipX()) &&
        IsKnightsMoveThin(state, at) &&
        IsCapturedAfterFiveStones(state, at.Own(), at(1, 0), at(1, -1), at(-1, 0), at(-1, -1),
                                  at(0, -1), at(0, 1))) {
      anchor.Post(choose(at), 5, Reason{405});
    }
  }
}

// A peep at the jump between two four-liberty chains, where a push leaves two cuts that both work.
// The pair is met once, from its left or upper stone.
void ConnectJumpWithTwoCuts(const Anchor& anchor) {
  const auto fits = [&](const Shape& at) {
    return at(1, 0).IsFree() && at(2, 0).IsOwn(libs == 4) && at(1, 1).IsOther(libs > 2) &&
           at.AreEmpty({{0, -1}, {1, -1}, {2, -1}}) && ReadThreeStoneSequence(anchor.State(), at);
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {D, R1}}, fits)) {
    anchor.Post(at(1, 0), anchor.Size(), Reason{402});
  }
}

}  // namespace marlowin::rules2to4
