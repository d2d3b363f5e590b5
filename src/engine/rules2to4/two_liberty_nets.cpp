#include "engine/rules2to4/two_liberty_nets.h"

#include "engine/reading/chain_relations.h"
#include "engine/reading/net.h"
#include "engine/reading/trial.h"
#include "engine/rules2to4/traps.h"

namespace marlowin::rules2to4 {
namespace {

bool IsMiddleOfDiagonal(const Shape& at) {
  return at.AreOwn({{-1, -1}, {1, 1}}) || at.AreOwn({{-1, 1}, {1, -1}});
}

// The enemy plays `block` and the defender answers at `push`. The chain so made is caught, with no
// help from its liberty `spare`.
bool CanCaptureAfterPush(GameState& state, Colour defender, Cell block, Cell push, Cell spare) {
  const Colour attacker = Other(defender);
  const int liberties = CountLibertiesIfPlayedWithCaptures(state, defender, push);
  if (liberties < 3 || liberties > 4) return false;

  const auto [first, second] = [&] {
    const BoardChange stone(state, defender, push);
    return FindTwoLiberties(state, push, {block, spare});
  }();
  if (liberties == 3) return IsFree(state, first);

  if (CountLibertiesIfPlayedWithCaptures(state, attacker, first) < 3 ||
      CountLibertiesIfPlayedWithCaptures(state, attacker, second) < 3) {
    return false;
  }
  const TrialStone attack(state, attacker, block);
  const TrialStone answer(state, defender, push);
  return IsCaughtAfterExchange(state, defender, first, second, spare) ||
         IsCaughtAfterExchange(state, defender, second, first, spare);
}

// Connecting on the empty `point` would make a third-line wall with nothing near it to capture.
bool IsWallShapeAfterPlay(const Anchor& anchor, Cell point) {
  const BoardChange connection(anchor.State(), anchor.Own(), point);
  return IsThirdLineWallShape(anchor) &&
         HasNoWeakNeighbourChain(anchor.State(), anchor.Other(), anchor, 3);
}

}  // namespace

// An atari would force the anchor to join a four-liberty chain, and a net at n then holds both.
//   @ . O
//   * .
//   . n
void GuardOnePointJumpAgainstNet(const Anchor& anchor) {
  if (!IsMiddleOfDiagonal(anchor)) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at(2, 0).IsOwn(libs == 4) && at(0, 1).IsFree() &&
           at.AreEmpty({{1, 0}, {0, 2}, {1, 1}, {1, 2}});
  });
  if (!match) return;

  const Shape& at = *match;
  if (at(1, 0).LibertiesIfOwn() == 4 && at(1, 2).LibertiesIfOther() == 3 &&
      IsNetEscapeBlocked(at(2, 0), at(1, 0), at(1, 1), at(1, 2))) {
    anchor.Post(at(0, 1), anchor.GroupSize(), Reason{203});
  }
}

// An atari at a would start a net round the wall two points away. The defender covers it at b.
//       O O
//   @ a . O
//   . b . O
//   . . .
void GuardTwoPointJumpAgainstNet(const Anchor& anchor) {
  if (!IsMiddleOfDiagonal(anchor)) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return at(3, 0).IsOwn(libs == 4) && at.AreOwn({{3, -1}, {3, 1}, {2, -1}}) &&
           at.AreFree({{1, 0}, {1, 1}}) &&
           at.AreEmpty({{2, 0}, {0, 1}, {0, 2}, {2, 1}, {1, 2}, {2, 2}});
  });
  if (!match) return;

  const Shape& at = *match;
  if (IsNetEscapeBlocked(at(3, 0), at(2, 1), at(1, 0), at(2, 0))) {
    anchor.Post(anchor.IsMovers() ? at(1, 1) : at(1, 0), anchor.GroupSize(), Reason{203});
  }
}

// The attacker takes the point that would complete a bamboo joint, if the chain is then caught
// even when it connects. Either stone of the pair may be the anchor.
//     * O
//   . . . X
//     @ O
void SpoilBambooJoint(const Anchor& anchor) {
  if (!anchor.IsOpponents()) return;

  for (const Shape pair : anchor.Copies(I, V, R1, D)) {
    if (!pair(1, 0).IsOwn() || !pair.AreEmpty({{0, -1}, {1, -1}})) continue;
    for (const Shape at : {pair, pair.From(1, 0).FlipX()}) {
      if (at(0, -2).IsFree() && at(-1, -1).IsEmpty() && at(2, -1).IsOther(libs > 2) &&
          at(1, -2).IsOwn() &&
          CanCaptureAfterPush(anchor.State(), at.Own(), at(0, -2), at(1, -1), at(0, -1))) {
        anchor.Post(at(0, -2), anchor.Size(), Reason{204});
      }
    }
  }
}

// An atari from below would force a connection, and leave a bare wall on the third line.
//   | . * @
//   |     . O
//   |     O
void DescendBeforeWallIsNetted(const Anchor& anchor) {
  const auto fits = [&](const Shape& at) {
    const Point link = at(1, 1);
    return at.X() == ThirdLine && at(-1, 0).IsFree() && at.AreEmpty({{-2, 0}, {0, 1}}) &&
           link.IsOwn() && at(0, 2).IsOwn(libs == 3) &&
           (link.SharesChainWith(anchor) || link.SharesChainWith(at(0, 2))) &&
           IsWallShapeAfterPlay(anchor, at(0, 1));
  };
  for (const Shape at : anchor.FirstMatches({{I, V}, {H, R2}, {D, R1}, {R3, A}}, fits)) {
    anchor.Post(at(-1, 0), 10, Reason{205});
  }
}

// An atari on the anchor would at the same time net the four-liberty wall beside it.
//   O . @
//   O . *
//   O . .
//   X O
void ExtendBesideNettableWall(const Anchor& anchor) {
  const auto fits = [](const Shape& at) {
    return at(-2, 0).IsOwn(libs == 4) && at.AreOwn({{-2, 1}, {-2, 2}, {-1, 3}}) &&
           at(-2, 3).IsOther() && at(0, 1).IsFree() && at(0, 2).IsEmpty() &&
           IsNetEscapeBlocked(at(-2, 0), at(-1, 0), at(-1, 1), at(-1, 2));
  };
  for (const Shape at : anchor.FirstMatches({{I, H}, {V, R2}, {D, R3}, {R1, A}}, fits)) {
    if (at(0, 2).LibertiesIfOwn() == 3 &&
        HasNoWeakNeighbourChain(anchor.State(), anchor.Other(), anchor, 3)) {
      anchor.Post(at(0, 1), anchor.Size(), Reason{207});
    }
  }
}

}  // namespace marlowin::rules2to4
