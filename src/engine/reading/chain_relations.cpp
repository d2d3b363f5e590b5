/*
 * Judges a chain by walking its stones and looking at the cells beside them: what touches it, what
 * can be taken nearby, and how many liberties it can reach. Liberties, chain numbers and point
 * statuses are read from tables in the state. `AtariNeighbour` is filled by
 * `BuildChainTacticsTables`, so that pass has to come before `IsExtensionSafeFromAtariCapture`.
 * The race value is the best result of one extension plus a bonus for the approach moves that the
 * opponent needs. `SetChainCode` alone writes to the state.
 */
#include "engine/reading/chain_relations.h"

#include <algorithm>

#include "engine/reading/liberties.h"
#include "engine/reading/nearby.h"
#include "engine/reading/neighbours.h"
#include "engine/reading/shape.h"

namespace marlowin {
namespace {

bool IsWeakStone(const GameState& state, Cell cell, Colour colour, int libertyBound) {
  return state.Board[cell] == colour && state.Liberties[cell] < libertyBound &&
         IsWeak(state.PointStatus[cell]);
}

// Each direction is followed only while the way is empty, so a stone or the edge on `next` ends
// it. A diagonal step counts only if both cells between the two stones are empty: from (0,0) to
// (1,1), those are (1,0) and (0,1).
bool ComesNearChain(const Position& position, ChainId chain, Cell stone) {
  const auto belongs = [&](Cell cell) { return position.ChainMap[cell] == chain; };
  return AnyOf(Directions, [&](int step) {
    const Cell next = stone + step;
    if (belongs(next)) return true;
    if (!IsEmpty(position, next)) return false;
    return belongs(next + step) || AnyOf(Flanks(stone, next), [&](Cell diagonal) {
             return belongs(diagonal) && IsEmpty(position, diagonal - step);
           });
  });
}

// An extension to such a side has at least three liberties, one for each of the other neighbours.
bool HasOpenSide(const Position& position, Cell stone) {
  const auto isEmpty = [&](Cell cell) { return IsEmpty(position, cell); };
  return AnyOf(Neighbours(stone), [&](Cell next) {
    return isEmpty(next) && AllOf(OtherNeighbours(stone, next), isEmpty);
  });
}

// What extending from `stone` to `liberty` is worth. The move costs a liberty unless it gives
// atari, and joining another group does not count.
int RateExtension(const GameState& state, Cell stone, Cell liberty, int groupMark) {
  const Colour colour = state.Board[stone];
  const auto isPutInAtari = [&](Cell cell) {
    return state.Board[cell] == Other(colour) && state.Liberties[cell] == 2;
  };
  // Joining a group of another status would borrow that group's liberties, so it rates 0 and
  // cannot raise the caller's best.
  const auto isOtherGroup = [&](Cell cell) {
    return state.Board[cell] == colour && state.PointStatus[cell] != groupMark;
  };
  // The opponent has to answer the atari, so the full count stands. Without atari, an extension to
  // four liberties rates 4 - 1 = 3.
  if (AnyOf(Flanks(stone, liberty), isPutInAtari)) {
    return CountLibertiesIfPlayed(state, colour, liberty);
  }
  if (AnyOf(OtherNeighbours(stone, liberty), isOtherGroup)) return 0;
  return CountLibertiesIfPlayed(state, colour, liberty) - 1;
}

}  // namespace

bool IsChainNearChain(const Position& position, ChainId chain, Cell stone) {
  return IsStone(position.Board[stone]) &&
         AnyOf(ConnectedStones(position, stone),
               [&](Cell member) { return ComesNearChain(position, chain, member); });
}

// The second cell is read only past an empty one, so the look-up goes no further than the edge.
bool ChainTouchesCode(const GameState& state, ChainId chain, int code) {
  return AnyOf(StonesOfChain(state, chain), [&](Cell stone) {
    return AnyOf(Directions, [&](int step) {
      return state.PointStatus[stone + step] == code ||
             (IsEmpty(state, stone + step) && state.PointStatus[stone + 2 * step] == code);
    });
  });
}

bool ChainHasNoWeakNeighbour(const GameState& state, Colour colour, ChainId chain) {
  return !AnyNeighbourOf(StonesOfChain(state, chain),
                         [&](Cell cell) { return IsWeakStone(state, cell, colour, PointCount); });
}

// An empty point has no chain that could have a weak neighbour, so the answer is true.
bool HasNoWeakNeighbourChain(const GameState& state, Colour colour, Cell stone, int bound) {
  return !IsStone(state.Board[stone]) ||
         !AnyNeighbourOf(ConnectedStones(state, stone),
                         [&](Cell cell) { return IsWeakStone(state, cell, colour, bound); });
}

bool HasNoWeakNeighbourChainExcept(const GameState& state, Colour colour, ChainId chain,
                                   Cell except) {
  return state.Board[except] == colour &&
         !AnyNeighbourOf(StonesOfChain(state, chain), [&](Cell cell) {
           // The exemption covers one cell, not its chain: another weak stone of that chain still
           // counts if it touches.
           return cell != except && IsWeakStone(state, cell, colour, 3);
         });
}

ChainId FindCapturableNeighbour(const GameState& state, Colour colour, ChainId chain) {
  for (const Cell stone : StonesOfChain(state, chain)) {
    for (const Point& neighbour : Point(state, stone, colour).Neighbours()) {
      // A nonzero link marks the bait of a snap-back, which is no gain to take.
      if (neighbour.IsOwn(libs == 1) && neighbour.CaptureBackLink() == 0 &&
          neighbour.AtariLiberty().Mark() != KoBan) {
        return neighbour.Chain();
      }
    }
  }
  return 0;
}

Cell FindNeighbourAtariLiberty(const GameState& state, ChainId first, ChainId second) {
  const auto canBeTaken = [](const Point& next) {
    return next.InAtari() && next.AtariLiberty().IsFree();
  };
  // Walking the whole board's stones, not one chain after the other, lets the newest stone of
  // either chain decide.
  for (const Cell cell : StonesNewestFirst(state)) {
    const Shape stone(state, cell);
    if (stone.Chain() != first && stone.Chain() != second) continue;
    const Cell capture = FindNeighbour(stone, canBeTaken).AtariLiberty();
    if (capture != NoPoint && CountEmptyNeighbours(state, capture) > 0) return capture;
  }
  return NoPoint;
}

Cell FindAtariOnTwoLibertyNeighbour(const GameState& state, Colour attacker, Colour victim,
                                    ChainId chain) {
  // In each view the chain's stone is at (0, 0), the atari is played at (1, 0) and the victim
  // stands at (1, 1). The victim must have exactly two liberties, so that filling one leaves it
  // one. A stone in atari at (0, 1) rules the view out unless it is a ko stone.
  const auto fits = [&](const Shape& at) {
    return at(1, 0).IsFree() && at(1, 1).Holds(victim, libs == 2) &&
           (!at(0, 1).InAtari() || at(0, 1).IsKoStone()) && at(1, 0).LibertiesIf(attacker) > 1;
  };
  for (const Cell stone : StonesOfChain(state, chain)) {
    // The order of the eight views decides which point is returned when several fit.
    if (const auto at = Shape(state, stone).FirstMatch({I, V, H, R2, D, R1, R3, A}, fits)) {
      return (*at)(1, 0);
    }
  }
  return NoPoint;
}

bool IsExtensionSafeFromAtariCapture(const GameState& state, Colour colour, Cell point,
                                     ChainId chain) {
  const int liberties = CountLibertiesIfPlayed(state, colour, point);
  if (liberties != 2) return liberties > 2;
  const Point inAtari(state, state.AtariNeighbour[chain], colour);
  // With two liberties, a capture next to `point` fills one of them and leaves the new stone in
  // atari.
  return inAtari == NoPoint || !AreOrthogonalNeighbours(inAtari.AtariLiberty(), point);
}

bool AreSurroundingStonesOneUnit(const GameState& state, Colour colour, Cell point) {
  int status = NoStatus;
  for (const Cell cell : Surroundings(point)) {
    if (state.Board[cell] != colour) continue;
    // The first status found is the measure for the rest. With no stone of `colour` around, it
    // stays `NoStatus` and the answer is false.
    if (status != NoStatus && status != state.PointStatus[cell]) return false;
    status = state.PointStatus[cell];
  }
  return status != NoStatus && !(IsHemmedIn(status) && EyeDigit(status) < TwoEyes);
}

int CountUnfillableLiberties(const GameState& state, Colour attacker, ChainId chain) {
  const auto isAttackersWall = [&](Cell cell) { return IsColourOrEdge(state, attacker, cell); };
  CellList unfillable;
  for (const Cell stone : StonesOfChain(state, chain)) {
    for (const Cell liberty : Neighbours(stone)) {
      // A liberty can touch several stones of the chain, so the list keeps it from being counted
      // twice. One walled in by the attacker or the edge on its other three sides is left out.
      if (IsEmpty(state, liberty) && !unfillable.contains(liberty) &&
          !AllOf(OtherNeighbours(stone, liberty), isAttackersWall) &&
          CountLibertiesIfPlayed(state, attacker, liberty) < 2) {
        unfillable.push_back(liberty);
      }
    }
  }
  const bool twoTouch =
      AnyNeighbourOf(unfillable, [&](Cell cell) { return unfillable.contains(cell); });
  // One is taken off however many pairs touch: three such liberties, two of them adjacent, count
  // as 2.
  return unfillable.size() - (twoTouch ? 1 : 0);
}

int RateChainLibertyPotential(const GameState& state, Cell stone) {
  if (!IsStone(state.Board[stone])) return 0;
  // The open side gives three liberties, less one for the move.
  if (state.Liberties[stone] == 1 && HasOpenSide(state, stone)) return 2;

  const ChainId chain = state.ChainMap[stone];
  // Starting from the present liberties means that a poor extension never lowers the value.
  int best = state.Liberties[stone];
  for (const Cell member : StonesOfChain(state, chain)) {
    for (const Cell liberty : Neighbours(member)) {
      if (!IsEmpty(state, liberty)) continue;
      best = std::max(best, RateExtension(state, member, liberty, state.PointStatus[stone]));
    }
  }
  const int unfillable = CountUnfillableLiberties(state, Other(state.Board[stone]), chain);
  // The first unfillable liberty earns nothing. With a best of 3 and three unfillable liberties,
  // the value is 3 + 2 = 5.
  return best + std::max(0, unfillable - 1);
}

void SetChainCode(GameState& state, ChainId chain, int code) {
  for (const Cell stone : StonesOfChain(state, chain)) state.PointStatus[stone] = code;
  state.ChainRating[chain] = Unrated;
}

}  // namespace marlowin
