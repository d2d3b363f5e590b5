#include "engine/rules2to4/two_liberty_eyes.h"

#include "engine/reading/sequences.h"
#include "engine/reading/trial.h"

namespace marlowin::rules2to4 {
namespace {

bool HasBareTwoEyes(const Point& stone) {
  return stone.IsEnclosed() && stone.GroupEyeDigit() == TwoEyes;
}

bool IsLostStone(const Point& stone) {
  return stone.IsOther() && stone.Status() == JudgedLost && stone.Size() == 1;
}

// A stone on (1, 0) would begin to close an eye on (1, -1), at the edge or under a thin wall.
bool HasRoomForEye(const Shape& at) {
  const auto hasOneCornerEach = [](const Shape& side) {
    return side(-1, 0).IsOwn() && side(1, 0).IsOther();
  };
  const Shape wall = at.From(1, -2);
  return at.AreFree({{1, 0}, {2, 0}}) && at(1, -1).IsEmpty() && at(0, -1).IsOwn() &&
         (wall.IsOffBoard() ||
          (wall.IsOwn() && (hasOneCornerEach(wall) || hasOneCornerEach(wall.FlipX()))));
}

struct EyeWeakness {
  Cell outside;  // The liberty that the wall cannot spare.
  Cell throwIn;
};

// A two-point eye whose wall cannot connect once a throw-in at t has been taken and the outside
// liberty u is filled. One of the chains beside t has two liberties.
//     O
//   @ t .
//   u O
std::optional<EyeWeakness> FindHaneAtChainHead(const Anchor& head) {
  const auto outsideOf = [](const Shape& at) { return at(0, 1).IsFree() ? at(0, 1) : at(0, -1); };
  const auto isShortChain = [&](const Point& flank) {
    return flank.Liberties() == 2 && !flank.SharesChainWith(head);
  };
  const auto match = head.FirstMatch({I, H, D, R3}, [&](const Shape& at) {
    return at.AreEmpty({{1, 0}, {2, 0}}) && at.AreOwn({{1, -1}, {1, 1}}) &&
           outsideOf(at).IsFree() && (isShortChain(at(1, -1)) || isShortChain(at(1, 1)));
  });
  if (!match) return std::nullopt;

  const Shape& at = *match;
  const Point outside = outsideOf(at);
  const Point throwIn = at(1, 0);
  if (!head.HasAtariNeighbour() && throwIn.EyeRegion() == EyeRegionDescriptor(head.Own(), 2) &&
      throwIn.LibertiesIfOther() == 1 && outside.LibertiesIfOther() > 1 &&
      IsCapturedAfterExchange(head.State(), head.Own(), at(2, 0), outside, throwIn)) {
    return EyeWeakness{outside, throwIn};
  }
  return std::nullopt;
}

// The anchor is put in atari and extends; the chain through `head` is then left with a weak eye.
bool ReadHaneAfterTwoStones(const Anchor& anchor, Cell atari, Cell head) {
  GameState& state = anchor.State();
  const Cell extension = anchor.LibertyBesides(atari);
  if (!AreEmpty(state, atari, extension)) return false;

  const TrialStone attack(state, anchor.Other(), atari);
  const TrialStone answer(state, anchor.Own(), extension);
  return FindHaneAtChainHead(Anchor(state, head)).has_value();
}

}  // namespace

// A group with just two eyes counts on a lost stone at the far end of its eye space. The point that
// divides the space settles it.
//   O .
//   @ * . X
//     O O
void SplitEyeSpaceFacingLostStone(const Anchor& anchor) {
  if (!HasBareTwoEyes(anchor)) return;

  const auto match = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [](const Shape& at) {
    return IsLostStone(at(3, 0)) && HasRoomForEye(at) && at(1, 1).IsOwnOrEdge() &&
           at(2, 1).IsOwnOrEdge();
  });
  if (!match) return;

  const Shape& at = *match;
  anchor.Post(at(1, 0).LibertiesIfOwn() > 2 ? at(1, 0) : at(2, 0), 7, Reason{256});
}

// The same, with the lost stone in the side of the space.
//   O .
//   @ * .
//     O X
//     O
void SplitEyeSpaceBesideLostStone(const Anchor& anchor) {
  if (!HasBareTwoEyes(anchor)) return;

  const auto fits = [](const Shape& at) {
    return IsLostStone(at(2, 1)) && HasRoomForEye(at) && at.AreOwn({{1, 1}, {1, 2}});
  };
  if (const auto at = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, fits)) {
    anchor.Post((*at)(1, 0), 7, Reason{256});
  }
}

// A two-point eye is open to a throw-in. The defender takes the outside liberty first.
void GuardTwoPointEye(const Anchor& anchor) {
  if (const auto weakness = FindHaneAtChainHead(anchor)) {
    anchor.Post(anchor.IsMovers() ? weakness->outside : weakness->throwIn, 5, Reason{229});
  }
}

// An atari on the anchor also takes a liberty of its diagonal neighbour, whose two-point eye is
// then open to a throw-in.
void GuardTwoPointEyeAgainstAtari(const Anchor& anchor) {
  for (const Shape at : anchor.Copies(I, H, D, R3)) {
    const Point head = at(1, 1).IsOwn(libs == 3) ? at(1, 1) : at(1, -1);
    if (at(1, 0).IsFree() && head.IsOwn(libs == 3) && IsRealThreat(anchor, at(1, 0)) &&
        ReadHaneAfterTwoStones(anchor, at(1, 0), head)) {
      anchor.Post(at(1, 0), 5, Reason{230});
    }
  }
}

// Two short chains share a two-point eye, and each is cut off by a stone in atari. The attacker
// plays inside; the defender takes one of the cutting stones if it may.
//   X @ O
//   O * . O
//   X O O
void SaveEyeBetweenShortChains(const Anchor& anchor) {
  const auto match = anchor.LastMatch({I, H, D, R3}, [](const Shape& at) {
    const Point corner = at(2, 2);
    return at(-1, 0).IsOther(libs == 1) && at(-1, 2).IsOther(libs == 1) &&
           !at(-1, 0).SharesChainWith(at(-1, 2)) && at.AreEmpty({{0, 1}, {1, 1}}) &&
           at(0, 2).IsOwn(libs == 2) && !at(0, 2).SharesChainWith(at) &&
           at.AreOwn({{-1, 1}, {1, 2}, {1, 0}, {2, 1}}) &&
           (corner.Liberties() > 1 || corner.IsKoStoneInAtari()) && at(1, 1).LibertiesIfOwn() == 1;
  });
  if (!match) return;

  const Shape& at = *match;
  const Cell capture = FirstOf(std::array{at(-1, 0).AtariLiberty(), at(-1, 2).AtariLiberty()},
                               [](const Point& liberty) { return liberty.IsFree(); });
  const bool captures = anchor.IsMovers() && capture != NoPoint;
  anchor.Post(captures ? capture : at(0, 1), anchor.Stake() + 2, Reason{202});
}

}  // namespace marlowin::rules2to4
