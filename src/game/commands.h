#pragma once

#include "game/game.h"

// What the player can do. Any command may be given in any phase, also from within
// `GameView::RunPendingEvents`; where it does not apply, it does nothing.

namespace marlowin {

// --- Beginning and leaving: new_game.cpp ---

// Not a command but the way to the idle window, and the first thing to call on a new `Game`.
void ResetGame(Game& game);

void NewGame(Game& game);
void Resign(Game& game);
void AbandonGame(Game& game);

// The window is closing: a move that is being chosen is given up.
void PrepareToClose(Game& game);

// --- The board: cursor.cpp ---

void MoveCursorTo(Game& game, Cell point);
void StepCursor(Game& game, int direction);

// Both play a stone at the cursor, or take a dead chain off. The key leaves the cursor in sight.
void ClickCursorPoint(Game& game);
void EnterCursorPoint(Game& game);

// --- Play: turns.cpp, take_back.cpp, hint.cpp ---

void PassTurn(Game& game);
void ToggleAtariWarning(Game& game);
void GoBack(Game& game);
void ShowHint(Game& game);

// --- What is shown: overlays.cpp, clocks.cpp ---

void TogglePositionJudgement(Game& game);
void ToggleMoveNumbers(Game& game);

// One button opens the explanation before a game, and starts and stops the clocks during it.
void ToggleClockOrExplain(Game& game);

// To be called once a second.
void TickClocks(Game& game);

// --- After play: game_end.cpp ---

// The two buttons that take the place of the others:
//
//            first          second
//   Over     Position       Arrange
//   Marking  Correct        Complete
//   Counted  Re-calculate   End
void PressFirstEndButton(Game& game);
void PressSecondEndButton(Game& game);

void UndoDeadChainRemoval(Game& game);
void FinishArrangement(Game& game);

}  // namespace marlowin
