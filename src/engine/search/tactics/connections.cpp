/*
 * Looks for points where one stone would press two short chains, and posts them for whichever side
 * owns the chains. Both entry points walk the board stone by stone rather than chain by chain,
 * since the shapes depend on where a stone stands. A stone of a two-liberty chain is tested for a
 * shared link, one of a three-liberty chain for two friends cut off by a wedge. A find must pass
 * `IsRealThreat` before the chain is marked and the move posted.
 */
#include "engine/search/tactics/connections.h"

#include "engine/reading/chain_relations.h"
#include "engine/search/tactics/chain_view.h"
#include "engine/search/tactics/reasons.h"

namespace marlowin::tactics {
namespace {

//   X O
//   @ *
bool HasDiagonalPartner(const Shape& at) {
  // A cutter in atari does not count, as taking it would join the two stones anyway; a ko stone is
  // the exception.
  const Point cutter = at(0, -1);
  return at(1, -1).IsOwn(libs == 2) && cutter.IsOther() &&
         (cutter.Liberties() > 1 || cutter.IsKoStone());
}

// Beside the jump, a stone of each colour faces the other, and one of them is in atari.
bool HasAtariFightBeside(const Shape& at) {
  const Point near = at(0, -1);
  const Point far = at(2, -1);
  return at(1, -1).IsEmpty() && near.Content() + far.Content() == Black + White &&
         (near.InAtari() || far.InAtari());
}

// The two-liberty stone that (1, 0) would connect to. A diagonal one is sought along rows only.
Point FindPartner(const Shape& at) {
  // Of two diagonal stones, only one has the link in its own row, so the pair is met from that
  // stone alone.
  if (at.IsCopy(I) || at.IsCopy(H)) {
    if (HasDiagonalPartner(at)) return at(1, -1);
    if (HasDiagonalPartner(at.FlipY())) return at(1, 1);
  }
  const bool hasJumpPartner =
      at(2, 0).IsOwn(libs == 2) && !HasAtariFightBeside(at) && !HasAtariFightBeside(at.FlipY());
  return hasJumpPartner ? at(2, 0) : at.At(NoPoint);
}

// Both chains have two liberties, so an attacker on the link would leave each with one, a double
// atari. The first side that qualifies ends the search for this stone.
void PostConnection(const Anchor& stone) {
  for (const Shape at : Sides(stone)) {
    const Point link = at(1, 0);
    if (!link.IsFree()) continue;
    const Point partner = FindPartner(at);
    if (partner == NoPoint || partner.SharesChainWith(stone) || !IsRealThreat(stone, link)) {
      continue;
    }

    SetChainCode(stone.State(), stone.Chain(), UnderAttack);
    const Cell capture =
        stone.IsMovers() ? FindNeighbourAtariLiberty(stone.State(), stone.Chain(), partner.Chain())
                         : NoPoint;
    stone.Post(capture != NoPoint ? capture : link, stone.Stake() + 2, reason::Connection);
    return;
  }
}

//   * O
//   @ X
//   * O
void PostSplit(const Anchor& stone) {
  const auto isWedged = [](const Shape& at) {
    return at(1, 0).IsOther(libs > 1) && at(1, -1).IsOwn(libs == 2) && at(1, 1).IsOwn(libs == 2);
  };
  // Both points are posted, so both must be real threats. An attacker there cuts this chain from
  // three liberties to two and the friend beside it from two to one.
  for (const Shape at : stone.Copies(I, D)) {
    if (at.AreFree({{0, 1}, {0, -1}}) && (isWedged(at) || isWedged(at.FlipX())) &&
        IsRealThreat(stone, at(0, 1)) && IsRealThreat(stone, at(0, -1))) {
      SetChainCode(stone.State(), stone.Chain(), UnderAttack);
      stone.Post(at(0, 1), stone.Size() + 2, reason::Split);
      stone.Post(at(0, -1), stone.Size() + 2, reason::Split);
    }
  }
}

}  // namespace

void PostConnections(GameState& state) {
  for (const Anchor stone : StoneAnchors(state)) {
    if (stone.Liberties() == 2 && stone.IsSound()) PostConnection(stone);
  }
}

void PostSplits(GameState& state) {
  for (const Anchor stone : StoneAnchors(state)) {
    if (stone.Liberties() == 3) PostSplit(stone);
  }
}

}  // namespace marlowin::tactics
