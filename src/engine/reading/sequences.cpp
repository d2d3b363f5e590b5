/*
 * Sets up short what-if positions and puts one question to the capture or ladder reader on the
 * resulting board. Most functions only spell out a list of plays and a subject; a shared helper
 * checks that the points are empty, places the stones one by one and asks. Functions that must
 * treat an occupied point in their own way, lift a stone or find an answer first place their
 * stones themselves. Trial stones live in local objects, so the scope in which one is declared
 * decides which questions see it.
 */
#include "engine/reading/sequences.h"

#include <span>

#include "engine/reading/capture.h"
#include "engine/reading/ladder.h"
#include "engine/reading/liberties.h"
#include "engine/reading/neighbours.h"
#include "engine/reading/trial.h"

namespace marlowin {
namespace {

struct Play {
  Colour colour;
  Cell point;
};

using Question = bool (*)(GameState&, Colour, Cell);

// Recursion gives each play a stack frame of its own, so its trial stone stays until the question
// is answered. The frames then end in reverse order, the last stone first.
bool PlayAndAsk(GameState& state, std::span<const Play> plays, Question question, Play subject) {
  if (plays.empty()) return question(state, subject.colour, subject.point);
  const TrialStone stone(state, plays.front().colour, plays.front().point);
  return PlayAndAsk(state, plays.subspan(1), question, subject);
}

// All points are checked before the first stone goes down, so two plays on the same point would
// both pass; callers must give different ones. The subject's point is not checked here and is left
// to the question.
bool AskAfter(GameState& state, std::initializer_list<Play> plays, Question question,
              Play subject) {
  return AllOf(plays, [&](const Play& play) { return IsEmpty(state, play.point); }) &&
         PlayAndAsk(state, plays, question, subject);
}

// The subject is a stone still to be played, whereas `IsChainLostAfter` asks about a chain already
// on the board.
bool IsStoneLostAfter(GameState& state, std::initializer_list<Play> plays, Play stone) {
  return AskAfter(state, plays, IsCapturedAfterPlay, stone);
}

bool IsChainLostAfter(GameState& state, std::initializer_list<Play> plays, Play stone) {
  return AskAfter(state, plays, IsChainCapturedAfterMove, stone);
}

}  // namespace

bool IsCapturedAfterOpponentStone(GameState& state, Colour colour, Cell enemy, Cell point) {
  return IsStoneLostAfter(state, {{Other(colour), enemy}}, {colour, point});
}

bool IsCapturedAfterTwoOpponentStones(GameState& state, Colour colour, Cell enemy1, Cell enemy2,
                                      Cell point) {
  const Colour other = Other(colour);
  return IsStoneLostAfter(state, {{other, enemy1}, {other, enemy2}}, {colour, point});
}

// The order is `own`, then `enemy`. `IsChainCapturedAfterExchange` takes them the other way round,
// and as both are cells the compiler will not notice a swap.
bool IsCapturedAfterExchange(GameState& state, Colour colour, Cell own, Cell enemy, Cell point) {
  return IsStoneLostAfter(state, {{colour, own}, {Other(colour), enemy}}, {colour, point});
}

bool IsCapturedAfterThreeStones(GameState& state, Colour colour, Cell enemy1, Cell own, Cell enemy2,
                                Cell point) {
  const Colour other = Other(colour);
  return IsStoneLostAfter(state, {{other, enemy1}, {colour, own}, {other, enemy2}},
                          {colour, point});
}

bool IsCapturedAfterFiveStones(GameState& state, Colour colour, Cell enemy1, Cell own1, Cell enemy2,
                               Cell own2, Cell enemy3, Cell point) {
  const Colour other = Other(colour);
  return IsStoneLostAfter(
      state, {{other, enemy1}, {colour, own1}, {other, enemy2}, {colour, own2}, {other, enemy3}},
      {colour, point});
}

bool IsSafeAfterExchange(GameState& state, Colour colour, Cell own, Cell enemy, Cell point) {
  // `enemy` is left out of this check because it may be taken. Negating `IsCapturedAfterExchange`
  // would not do: that is false for an occupied `enemy`, which would then read as safe.
  if (!AreEmpty(state, own, point)) return false;
  const TrialStone first(state, colour, own);
  // Looked at after `own` is down, so an `enemy` equal to `own` counts as taken and the stone is
  // read without an answer.
  return IsEmpty(state, enemy) ? !IsCapturedAfterOpponentStone(state, colour, enemy, point)
                               : !IsCapturedAfterPlay(state, colour, point);
}

bool IsCapturedAfterFillingLiberty(GameState& state, Colour colour, Cell enemy, Cell point,
                                   ChainId chain) {
  // With table entries p and q and `enemy` at p, the extension is q. An `enemy` that is neither
  // gives the first entry, so it should be one of the chain's two liberties.
  const Cell extension = OtherLiberty(state, chain, enemy);
  // The count comes before the enemy's stone and still includes `enemy`, so three counted here
  // means two once that is filled. The tests that skip the reading answer true, which callers must
  // take as a failed defence.
  return !AreEmpty(state, enemy, point) || CountLibertiesIfPlayed(state, colour, extension) <= 2 ||
         IsCapturedAfterExchange(state, colour, extension, enemy, point);
}

bool IsChainCapturedAfterOpponentStone(GameState& state, Colour colour, Cell enemy, Cell stone) {
  return IsChainLostAfter(state, {{Other(colour), enemy}}, {colour, stone});
}

bool IsChainCapturedAfterTwoOpponentStones(GameState& state, Colour colour, Cell enemy1,
                                           Cell enemy2, Cell stone) {
  const Colour other = Other(colour);
  return IsChainLostAfter(state, {{other, enemy1}, {other, enemy2}}, {colour, stone});
}

// Here the enemy plays first and `own` is the answer, as the parameter order says.
bool IsChainCapturedAfterExchange(GameState& state, Colour colour, Cell enemy, Cell own,
                                  Cell stone) {
  return IsChainLostAfter(state, {{Other(colour), enemy}, {colour, own}}, {colour, stone});
}

bool IsChainCapturedAfterThreeStones(GameState& state, Colour colour, Cell enemy1, Cell own,
                                     Cell enemy2, Cell stone) {
  const Colour other = Other(colour);
  return IsChainLostAfter(state, {{other, enemy1}, {colour, own}, {other, enemy2}},
                          {colour, stone});
}

bool IsChainCapturedAfterFourStones(GameState& state, Colour colour, Cell enemy1, Cell own1,
                                    Cell enemy2, Cell own2, Cell stone) {
  const Colour other = Other(colour);
  return IsChainLostAfter(state, {{other, enemy1}, {colour, own1}, {other, enemy2}, {colour, own2}},
                          {colour, stone});
}

bool IsChainCapturedAfterBlock(GameState& state, Colour colour, Cell stone, Cell enemy) {
  if (!IsEmpty(state, enemy)) return false;
  // A block touching a second chain of `colour` is worth reading even when cramped. Otherwise it
  // needs two empty neighbours of its own.
  const bool cuts = AnyOf(Neighbours(enemy), [&](Cell cell) {
    return state.Board[cell] == colour && state.ChainMap[cell] != state.ChainMap[stone];
  });
  return (cuts || CountEmptyNeighbours(state, enemy) >= 2) &&
         IsChainCapturedAfterOpponentStone(state, colour, enemy, stone);
}

bool IsChainCapturedAfterStoneMoved(GameState& state, Colour colour, Cell from, Cell enemy,
                                    Cell own, Cell stone1, Cell stone2) {
  // Tested before the stone is lifted, while `from` is still occupied, so neither `enemy` nor
  // `own` can be the point being vacated.
  if (state.Board[from] != Other(colour) || !AreEmpty(state, enemy, own)) return false;
  // Stays lifted for both readings below; each puts down its own exchange and takes it back.
  const BoardChange lifted(state, Empty, from);
  return IsChainCapturedAfterExchange(state, colour, enemy, own, stone1) ||
         IsChainCapturedAfterExchange(state, colour, enemy, own, stone2);
}

bool IsCapturedOrThreeLibertyChainLost(GameState& state, Colour colour, Cell enemy, Cell own,
                                       Cell stone) {
  // The liberties are looked up before the exchange is placed, so the 3 describes the chain as it
  // stands when this is called.
  return IsCapturedAfterOpponentStone(state, colour, enemy, own) ||
         (state.Liberties[stone] == 3 &&
          IsChainCapturedAfterExchange(state, colour, enemy, own, stone));
}

bool CanDefendBothPointsAfterPlay(GameState& state, Cell stone, Cell own, Cell first, Cell second) {
  // The colour comes from the board, so `stone` must be on an actual stone. `enemy` is the side
  // whose two points are being tested.
  const Colour enemy = Other(state.Board[stone]);
  // One of the two points must have an enemy stone among its eight surrounding points, or nothing
  // is read.
  if (!AreEmpty(state, own, first, second) || (HasNoStoneOfColourAround(state, enemy, first) &&
                                               HasNoStoneOfColourAround(state, enemy, second))) {
    return false;
  }
  const TrialStone move(state, state.Board[stone], own);
  // The enemy has one point already and then plays the other: the second stone must survive.
  // `attack` ends with each call, so the two orders do not see each other's stone.
  const auto holds = [&](Cell earlier, Cell later) {
    const TrialStone attack(state, enemy, earlier);
    return !IsCapturedAfterPlay(state, enemy, later);
  };
  return holds(first, second) && holds(second, first);
}

bool IsSafeWithoutAtariNeighbour(GameState& state, Colour colour, Cell enemy, ChainId chain) {
  // The table lookup comes first and spares the reading when the chain has something to capture.
  return state.AtariNeighbour[chain] == NoPoint &&
         !IsCapturedAfterPlay(state, Other(colour), enemy);
}

Cell FindSafeLibertyOfChain(GameState& state, Colour colour, Cell besides1, Cell besides2,
                            Cell stone) {
  if (!AreEmpty(state, besides1, besides2)) return NoPoint;
  // If the chain has further liberties, only the first one that the walk meets is considered; a
  // later one is not tried when this fails.
  const Cell liberty = FindFirstLiberty(state, stone, {besides1, besides2});
  // `IsFree` has to come first: it guards the reading against a chain with no other liberty, where
  // `liberty` is `NoPoint`.
  const bool isSafe = IsFree(state, liberty) &&
                      IsSafeWithoutAtariNeighbour(state, colour, liberty, state.ChainMap[stone]);
  return isSafe ? liberty : NoPoint;
}

bool ReadLadderAfterDefenderStone(GameState& state, Colour colour, Cell target, Cell own,
                                  Cell atari, Cell extension) {
  if (!AreEmpty(state, own, atari, extension)) return false;
  // A full move rather than a bare stone, because its captures can change the ladder.
  const TrialMove defence(state, colour, own);
  return ReadLadder(state, {colour, target, atari, extension});
}

bool ReadLadderAfterExchange(GameState& state, Colour colour, Cell spare, Cell threatened,
                             Cell enemy, Cell target) {
  if (!AreEmpty(state, spare, enemy)) return false;
  // Both searches run before any stone is placed, with `enemy` passed over as if already filled.
  // The check below also catches a liberty that was not found.
  const Cell answer = FindFirstLiberty(state, threatened, {spare, enemy});
  const auto [first, second] = FindTwoLiberties(state, target, {enemy});
  if (!AreEmpty(state, answer, first, second)) return false;

  const TrialStone threat(state, Other(colour), enemy);
  const TrialStone defence(state, colour, answer);
  // These counts are taken with both stones on the board. If the answer has landed on `first` or
  // `second`, that point is no longer empty and its count is 0.
  return ReadEitherLadder(
      state, {.defender = colour,
              .target = target,
              .first = first,
              .second = second,
              .attackerOnFirst = CountLibertiesIfPlayed(state, Other(colour), first),
              .attackerOnSecond = CountLibertiesIfPlayed(state, Other(colour), second)});
}

}  // namespace marlowin
