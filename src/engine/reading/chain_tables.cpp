#include "engine/reading/chain_tables.h"

#include "engine/reading/capture.h"
#include "engine/reading/chain_relations.h"
#include "engine/reading/liberties.h"
#include "engine/reading/neighbours.h"
#include "engine/reading/trial.h"

namespace marlowin {
namespace {

// A chain in atari, and the bait: an opposing stone in atari that shares its last liberty.
struct SnapBack {
  Colour colour;
  ChainId chain;
  Cell liberty;
  Cell bait;
};

bool HasOtherCapture(const GameState& state, const SnapBack& trap) {
  return FindCapturableNeighbour(state, Other(trap.colour), trap.chain) != 0;
}

bool CapturingLoneStoneLeavesAtari(GameState& state, const SnapBack& trap) {
  const BoardChange taken(state, Empty, trap.bait);
  return CountLibertiesIfPlayed(state, trap.colour, trap.liberty) == 1 &&
         (trap.colour == state.MoverColour() || !HasOtherCapture(state, trap));
}

// Even after taking both stones, the chain cannot fill the point of the first.
bool CapturingTwoStonesLeavesAtari(GameState& state, const SnapBack& trap) {
  const Cell partner = FindNeighbourOfColour(state, Other(trap.colour), trap.bait);
  const BoardChange capture(state, trap.colour, trap.liberty);
  const BoardChange taken(state, Empty, trap.bait);
  const BoardChange partnerTaken(state, Empty, partner);
  return CountLibertiesIfPlayed(state, trap.colour, trap.bait) == 1 &&
         !HasOtherCapture(state, trap);
}

bool TestCaptureBack(GameState& state, const SnapBack& trap) {
  const int baitSize = state.ChainSize[state.ChainMap[trap.bait]];
  return (baitSize == 1 && CapturingLoneStoneLeavesAtari(state, trap)) ||
         (baitSize == 2 && CapturingTwoStonesLeavesAtari(state, trap));
}

// The one opposing stone that the chain through `stone` would take on its last liberty, if that
// capture is all that it gains there.
Cell FindBait(const Position& position, Cell stone, Cell liberty) {
  const Colour colour = position.Board[stone];
  const auto givesRoom = [&](Cell cell) {
    return IsEmpty(position, cell) ||
           (position.Board[cell] == colour && position.Liberties[cell] != 1);
  };
  const auto isTaken = [&](Cell cell) {
    return position.Board[cell] == Other(colour) && position.Liberties[cell] == 1;
  };
  const auto neighbours = Neighbours(liberty);
  if (AnyOf(neighbours, givesRoom) || CountOf(neighbours, isTaken) != 1) return NoPoint;

  const Cell bait = FirstOf(neighbours, isTaken);
  const auto isOfChain = [&](Cell cell) {
    return position.ChainMap[cell] == position.ChainMap[stone];
  };
  return AnyOf(Neighbours(bait), isOfChain) ? bait : NoPoint;
}

// Capturing the chain on its last liberty walks into a snap-back. The bait is linked to the chain.
bool IsCaptureBackLiberty(GameState& state, Cell liberty, Cell stone) {
  const Cell bait = FindBait(state, stone, liberty);
  const SnapBack trap{state.Board[stone], state.ChainMap[stone], liberty, bait};
  if (bait == NoPoint || !TestCaptureBack(state, trap)) return false;
  state.CaptureBackLink[state.ChainMap[bait]] = trap.chain;
  return true;
}

void RecordTwoLiberties(GameState& state, Cell stone) {
  const auto [first, second] = FindTwoLiberties(state, stone);
  state.TwoLibA[state.ChainMap[stone]] = first;
  state.TwoLibB[state.ChainMap[stone]] = second;
}

// Taking the lone `stone` of `colour` on its last liberty would start a ko.
bool IsKoAtari(const Position& position, Colour colour, Cell liberty, Cell stone) {
  return IsSurroundedBy(position, colour, liberty) && AllOf(Neighbours(liberty), [&](Cell cell) {
           return cell == stone || position.Liberties[cell] != 1;
         });
}

void RecordChainInAtari(GameState& state, Cell stone) {
  const ChainId chain = state.ChainMap[stone];
  const Colour colour = state.Board[stone];
  const Cell liberty = FindFirstLiberty(state, stone);
  if (liberty == NoPoint) return;
  state.AtariLiberty[chain] = liberty;

  if (state.ChainSize[chain] == 1) {
    if (IsKoAtari(state, colour, liberty, stone)) state.KoStone[chain] = KoInAtari;
  } else if (IsFree(state, liberty) && IsCaptureBackLiberty(state, liberty, stone)) {
    state.ChainMap[liberty] = CaptureBackTrap;
  }

  const int gained = CountLibertiesIfPlayedWithCaptures(state, colour, liberty);
  if (gained > 2 || (gained == 2 && CanChainEscapeAt(state, colour, liberty))) {
    state.EscapeLiberties[chain] = gained;
  }
}

// The bait of a snap-back is no real prey.
void RecordAtariNeighbours(GameState& state) {
  for (const Cell stone : StonesNewestFirst(state)) {
    if (state.Liberties[stone] != 1 || state.CaptureBackLink[state.ChainMap[stone]] != 0) continue;
    for (const Cell neighbour : Neighbours(stone)) {
      if (state.Board[neighbour] == Other(state.Board[stone])) {
        state.AtariNeighbour[state.ChainMap[neighbour]] = stone;
      }
    }
  }
}

void ClearChainTables(GameState& state) {
  for (ChainTable* table :
       {&state.CaptureBackLink, &state.EscapeLiberties, &state.KoStone, &state.AtariLiberty,
        &state.EyeCapturePoint, &state.GroupEyeDigit, &state.EyeCaptureMark, &state.RelatedChain,
        &state.PatternSettled, &state.EnclosingGroup, &state.AtariNeighbour}) {
    table->Clear();
  }
  state.BlackExtra = 0;
  state.WhiteExtra = 0;
}

}  // namespace

void BuildChainTacticsTables(GameState& state) {
  ClearChainTables(state);
  for (const Cell stone : EachChainOnce(state)) {
    if (state.Liberties[stone] == 2) RecordTwoLiberties(state, stone);
    if (state.Liberties[stone] == 1) RecordChainInAtari(state, stone);
  }
  RecordAtariNeighbours(state);
}

}  // namespace marlowin
