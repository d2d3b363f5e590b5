#pragma once

#include "rules/game_state.h"

// Short fixed sequences with one question to the capture reader at the end.
//
// `colour` is the side whose stone or chain is in question. Points come in the order of play, and
// are named for who plays there: `own` for `colour`, `enemy` for its opponent. The stones before
// the last capture nothing. Unless it says otherwise, a test is false when one of its points is
// not empty.

namespace marlowin {

// --- Would a stone of `colour` on `point` then be lost? ---

bool IsCapturedAfterOpponentStone(GameState& state, Colour colour, Cell enemy, Cell point);
bool IsCapturedAfterTwoOpponentStones(GameState& state, Colour colour, Cell enemy1, Cell enemy2,
                                      Cell point);
bool IsCapturedAfterExchange(GameState& state, Colour colour, Cell own, Cell enemy, Cell point);
bool IsCapturedAfterThreeStones(GameState& state, Colour colour, Cell enemy1, Cell own, Cell enemy2,
                                Cell point);
bool IsCapturedAfterFiveStones(GameState& state, Colour colour, Cell enemy1, Cell own1, Cell enemy2,
                               Cell own2, Cell enemy3, Cell point);

// From the attacker's side: after its two stones, its opponent's on `point` would be lost.
inline bool IsOpponentCapturedAfterTwoStones(GameState& state, Colour attacker, Cell first,
                                             Cell second, Cell point) {
  return IsCapturedAfterTwoOpponentStones(state, Other(attacker), first, second, point);
}

// The stone on `point` would be safe. The enemy's answer is left out if its point is taken.
bool IsSafeAfterExchange(GameState& state, Colour colour, Cell own, Cell enemy, Cell point);

// The two-liberty `chain` extends on its liberty other than `enemy`, and the enemy takes that one.
// True also when a point is taken, or when the extension gives no more than two liberties.
bool IsCapturedAfterFillingLiberty(GameState& state, Colour colour, Cell enemy, Cell point,
                                   ChainId chain);

// --- Would the chain of `colour` through `stone` then be lost? ---

bool IsChainCapturedAfterOpponentStone(GameState& state, Colour colour, Cell enemy, Cell stone);
bool IsChainCapturedAfterTwoOpponentStones(GameState& state, Colour colour, Cell enemy1,
                                           Cell enemy2, Cell stone);
bool IsChainCapturedAfterExchange(GameState& state, Colour colour, Cell enemy, Cell own,
                                  Cell stone);
bool IsChainCapturedAfterThreeStones(GameState& state, Colour colour, Cell enemy1, Cell own,
                                     Cell enemy2, Cell stone);
bool IsChainCapturedAfterFourStones(GameState& state, Colour colour, Cell enemy1, Cell own1,
                                    Cell enemy2, Cell own2, Cell stone);

// A block that has no room, and cuts nothing off, is not read.
bool IsChainCapturedAfterBlock(GameState& state, Colour colour, Cell stone, Cell enemy);

// The enemy's stone on `from` stands on `enemy` instead: is either chain lost?
bool IsChainCapturedAfterStoneMoved(GameState& state, Colour colour, Cell from, Cell enemy,
                                    Cell own, Cell stone1, Cell stone2);

// Either the answer on `own` is lost, or else the three-liberty chain through `stone` is.
bool IsCapturedOrThreeLibertyChainLost(GameState& state, Colour colour, Cell enemy, Cell own,
                                       Cell stone);

// --- Attacks on a chain of `colour` ---

// After the chain through `stone` has played `own`, the enemy can hold both `first` and `second`,
// whichever it takes first.
bool CanDefendBothPointsAfterPlay(GameState& state, Cell stone, Cell own, Cell first, Cell second);

// The enemy can safely play `enemy`, and `chain` has nothing in atari to take in return.
bool IsSafeWithoutAtariNeighbour(GameState& state, Colour colour, Cell enemy, ChainId chain);

// The liberty of the chain through `stone` besides the two empty points given, if it is free and
// the enemy can safely play there; else `NoPoint`.
Cell FindSafeLibertyOfChain(GameState& state, Colour colour, Cell besides1, Cell besides2,
                            Cell stone);

// The defender first plays `own`, with its captures; then the ladder is read.
bool ReadLadderAfterDefenderStone(GameState& state, Colour colour, Cell target, Cell own,
                                  Cell atari, Cell extension);

// The enemy plays `enemy`, and the chain through `threatened` answers on its liberty besides that
// and `spare`. A ladder then catches the chain through `target`.
bool ReadLadderAfterExchange(GameState& state, Colour colour, Cell spare, Cell threatened,
                             Cell enemy, Cell target);

}  // namespace marlowin
