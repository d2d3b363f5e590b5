/*
 * Judges sacrifices against a two-liberty chain by trying the defender's answer on the board and
 * counting what it has left. `FindSacrificeReply` comes first, and its point goes to
 * `DoesSacrificeCatch` as `reply`, which reads the ladders. `TestNetShape` stands apart and
 * decides by counts alone.
 */
#include "engine/search/tactics/throw_ins.h"

#include "engine/reading/trial.h"

namespace marlowin::tactics {
namespace {

// Taking the stone on the chain's own other liberty still leaves one that can be filled.
bool CanBeFilledAfterCapture(const Anchor& chain, Cell throwIn, Cell capture) {
  const BoardChange reply(chain.State(), chain.Own(), capture);
  const Point liberty = chain.At(FindFirstLiberty(chain.State(), capture, {throwIn}));
  return liberty.IsEmpty() && liberty.Mark() < SelfAtariPoint;
}

// Counts the liberties after the chain connects on `throwIn` and then adds `capture`: the caller
// goes on with 3 and gives up at 4.
int LibertiesOnceConnected(const Anchor& chain, Cell throwIn, const Point& capture) {
  const BoardChange connection(chain.State(), chain.Own(), throwIn);
  return capture.LibertiesIfOwn();
}

bool TouchesOtherTwoLibertyChain(const Point& point, const Point& chain) {
  return AnyOf(point.Neighbours(), [&](const Point& stone) {
    return stone.IsOwn(libs == 2) && !stone.SharesChainWith(chain);
  });
}

}  // namespace

bool TestNetShape(GameState& state, const Point& throwIn) {
  const Point capture = throwIn.At(FindEmptyNeighbour(state, throwIn));
  if (capture == NoPoint ||
      AnyOf(capture.Neighbours(), [](const Point& stone) { return stone.IsOther(libs < 3); })) {
    return false;
  }
  if (capture.LibertiesIfOwn() == 2) {
    const Point atari = FindEmptyNeighbourBesides(capture, {throwIn});
    if (atari.LibertiesIfOther() < 3) return false;
  }
  // The sacrificed stone is not placed, so `throwIn` can still be counted as the defender's next
  // move: 2 liberties pass, 3 do not.
  const BoardChange reply(state, throwIn.Own(), capture);
  return throwIn.LibertiesIfOwn() < 3;
}

std::optional<Cell> FindSacrificeReply(const Anchor& chain, const Liberty& throwIn,
                                       const Liberty& spare) {
  const GameState& state = chain.State();
  const auto isLargeAttacker = [](const Point& stone) {
    return stone.IsOther() && stone.Size() > 1;
  };
  if (AnyOf(throwIn.Neighbours(), isLargeAttacker)) return std::nullopt;

  const Point capture = chain.At(FindEmptyNeighbour(state, throwIn));
  // This is an answer, unlike `std::nullopt`: the attack is still read, but only as a ladder from
  // `throwIn`.
  if (capture == NoPoint) return NoPoint;
  if (!HasNoNeighbourOfColourInAtari(state, chain.Other(), capture) ||
      (chain.Size() == 1 && !HasNoNeighbourOfColour(state, chain.Own(), capture)) ||
      LibertiesOnceConnected(chain, throwIn, capture) > 3 ||
      (spare.room == 2 && capture == spare && !CanBeFilledAfterCapture(chain, throwIn, capture))) {
    return std::nullopt;
  }
  return capture;
}

bool DoesSacrificeCatch(const Anchor& chain, const Liberty& throwIn, const Liberty& spare,
                        Cell reply) {
  if (reply != NoPoint) {
    if (spare.IsFree()) {
      const TrialStone capture(chain.State(), chain.Own(), reply);
      // With the stone taken, the two liberties swap roles: the attacker fills `spare` and the
      // chain runs at `throwIn`.
      if (!IsCaughtInLadder(chain, spare, throwIn)) return false;
      if (TouchesOtherTwoLibertyChain(throwIn, chain)) return true;
    }
    // Room 2 settles it here; with room 3 the ladder from `throwIn` must work too.
    if (spare.room < 3) return true;
  }
  return IsCaughtInLadder(chain, throwIn, spare);
}

}  // namespace marlowin::tactics
