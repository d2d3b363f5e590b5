/*
 * Answers whether a chain that is down to two liberties can be caught, or can get away by
 * extending. The entry points differ in what they do to the position first, such as playing a
 * trial stone, but then share a pattern: find the two liberties, weigh the atari on each, and read
 * the ladders only when one of the ataris is safe. Two of them also try cheaper answers before
 * that, a fixed third-line shape and then a net.
 */
#include "engine/reading/capture.h"

#include "engine/reading/ladder.h"
#include "engine/reading/liberties.h"
#include "engine/reading/net.h"
#include "engine/reading/shape.h"
#include "engine/reading/trial.h"

namespace marlowin {
namespace {

// A third-line stone pressed from the centre and from one side is driven into the edge.
//   | . . .
//   | . . @ X
//   | . . X
bool IsThirdLineLostShape(const GameState& state, Colour attacker, Cell stone) {
  return Shape(state, stone).AnyMatch({I, V, H, R2, D, R1, R3, A}, [&](const Shape& at) {
    // The stone at (1, 0) needs at least two liberties and the one at (0, 1) at least three.
    return at.X() == ThirdLine && IsReadStone(state, at(1, 0), attacker, libs > 1) &&
           IsReadStone(state, at(0, 1), attacker, libs > 2) &&
           at.AreEmpty({{-1, -1}, {-1, 1}, {0, -1}, {-1, -2}});
  });
}

// Reads a stone that has just been played and has two liberties. The reading tables are not renewed
// between the attempts, so the order in which they are made bears on the answer.
bool IsNewStoneCaught(GameState& state, Colour colour, Cell stone) {
  if (IsThirdLineLostShape(state, Other(colour), stone)) return true;
  const auto [first, second] = FindTwoLiberties(state, stone);
  if (IsCaughtInNet(state, colour, stone, first, second)) return true;

  const LadderStart start = WeighAtaris(state, colour, stone, first, second);
  // `atari` is the liberty the attacker fills and `extension` the one left to the defender, so the
  // two calls below pass the same pair in opposite order.
  const auto catches = [&](Cell atari, int attackerLiberties, Cell extension) {
    // An attacking stone left with two or more liberties is always worth a ladder. With just one,
    // the ladder is read only if the defender's own play on that point would have fewer than four:
    // 3 goes ahead, 4 does not. With none it is never read.
    const bool worthTrying =
        attackerLiberties > 1 ||
        (attackerLiberties == 1 && CountTrialLibertiesIfPlayed(state, colour, atari) < 4);
    return worthTrying && ReadLadder(state, {colour, stone, atari, extension});
  };
  // The atari on the second liberty comes first, and the other is read only if that one fails.
  return start.HasSafeAtari() && (catches(second, start.attackerOnSecond, first) ||
                                  catches(first, start.attackerOnFirst, second));
}

}  // namespace

bool IsCapturedAfterPlay(GameState& state, Colour colour, Cell point) {
  if (!IsEmpty(state, point) || !HasTrialRoom(state, 1)) return false;
  // A cheap count that settles most open points before a trial stone is played.
  if (CountLibertiesIfPlayed(state, colour, point) > 2) return false;

  const TrialMove move(state, colour, point);
  const int liberties = state.ReadLiberties[point];
  // The count is taken again with the stone in place: 0 or 1 means caught, 2 needs reading, 3 or
  // more means free.
  return liberties < 2 || (liberties == 2 && IsNewStoneCaught(state, colour, point));
}

bool IsChainCapturedAfterMove(GameState& state, Colour defender, Cell stone) {
  if (state.MoveList[TopSlot(state)] == Pass) return false;
  const TrialCaptures captures(state);
  if (IsThirdLineLostShape(state, Other(defender), stone)) return true;

  const auto [first, second] = FindTwoLiberties(state, stone);
  // A ladder or net needs a pair of liberties; without a second one the answer is no.
  if (second == NoPoint) return false;
  if (IsCaughtInNet(state, defender, stone, first, second)) return true;

  const LadderStart start = WeighAtaris(state, defender, stone, first, second);
  return start.HasSafeAtari() && ReadEitherLadder(state, start);
}

bool CanChainEscapeAt(GameState& state, Colour colour, Cell point) {
  if (!IsEmpty(state, point)) return false;
  const TrialMove extension(state, colour, point);
  // Only a count of exactly two needs reading: 3 or more has escaped, 1 or 0 has not.
  if (state.ReadLiberties[point] != 2) return state.ReadLiberties[point] > 2;

  const auto [first, second] = FindTwoLiberties(state, point);
  const LadderStart start = WeighAtaris(state, colour, point, first, second);
  return !CanStartLadder(state, start) || !ReadEitherLadder(state, start);
}

// Reads the position as it stands, with no trial move and no shape or net test. The attacker's
// counts are made with captures included.
bool CanCaptureTwoLibertyChain(GameState& state, Colour defender, Cell stone) {
  const auto [first, second] = FindTwoLiberties(state, stone);
  if (second == NoPoint) return false;

  const LadderStart start{
      .defender = defender,
      .target = stone,
      .first = first,
      .second = second,
      .attackerOnFirst = CountLibertiesIfPlayedWithCaptures(state, Other(defender), first),
      .attackerOnSecond = CountLibertiesIfPlayedWithCaptures(state, Other(defender), second)};
  return start.HasSafeAtari() && ReadEitherLadder(state, start);
}

}  // namespace marlowin
