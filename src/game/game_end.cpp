#include "game/game_end.h"

#include "game/commands.h"
#include "game/presenting.h"
#include "game/score_text.h"

namespace marlowin {
namespace {

// Dead stones count as prisoners for as long as they are off the board.
void SetChainOnBoard(GameState& state, const RemovedChain& removed, bool onBoard) {
  for (const Cell point : BoardPoints) {
    if (state.ChainMap[point] != removed.chain) continue;
    state.Board[point] = onBoard ? removed.colour : Empty;
    state.PrisonersTakenBy(Other(removed.colour)) += onBoard ? -1 : 1;
  }
}

void PutBackLastChain(Game& game) {
  SetChainOnBoard(game.state, game.removedChains.back(), true);
  game.removedChains.pop_back();
}

void StartArrangement(Game& game) {
  game.phase = Phase::Marking;
  SetMessages(game, "Will rearrange the board.\r\n\r\n");
  AddMessageLine(game, "Please Click on dead stones.\r\n");
  AddMessageLine(game, "When you've finished, click on [Complete] button.");
  Refresh(game);
}

void Recalculate(Game& game) {
  Click(game);
  while (!game.removedChains.empty()) PutBackLastChain(game);
  game.phase = Phase::Over;
  SetMessages(game, "Will recalculate.\r\n\r\n");
  AddArrangePrompt(game);
  Refresh(game);
}

}  // namespace

void EndGame(Game& game) {
  game.phase = Phase::Over;
  game.clocks.running = false;
  game.cursorShown = false;
  Refresh(game);
  SetMessages(game, "The game is over !\r\n\r\n");
  AddArrangePrompt(game);
  WaitAndClick(game, 300ms);
}

void EndGameByPasses(Game& game) {
  EndGame(game);
  --game.state.MoveCount;
  Refresh(game);
}

void AddArrangePrompt(Game& game) {
  AddMessageLine(game, "click [Arrange] button to calculate territory.");
}

void RemoveDeadChainAtCursor(Game& game) {
  GameState& state = game.state;
  if (IsEmpty(state, game.cursor)) return;
  Click(game);
  game.removedChains.push_back({state.ChainMap[game.cursor], state.Board[game.cursor]});
  SetChainOnBoard(state, game.removedChains.back(), false);
  game.cursorShown = false;
  Refresh(game);
}

void UndoDeadChainRemoval(Game& game) {
  if (game.phase != Phase::Marking || game.removedChains.empty()) return;
  Click(game);
  PutBackLastChain(game);
  Refresh(game);
}

void FinishArrangement(Game& game) {
  if (game.phase != Phase::Marking) return;
  game.phase = Phase::Counted;
  game.cursorShown = false;
  Click(game);
  ShowScore(game, CountFinalScore(game.state));
  AddMessageLine(game, "\r\nSee you again.");
  Refresh(game);
}

void PressFirstEndButton(Game& game) {
  if (game.phase == Phase::Over || game.phase == Phase::JudgingEnd) {
    TogglePositionJudgement(game);
  } else if (game.phase == Phase::Marking) {
    UndoDeadChainRemoval(game);
  } else if (game.phase == Phase::Counted) {
    Recalculate(game);
  }
}

void PressSecondEndButton(Game& game) {
  if (!IsAfterPlay(game.phase) || ShowsJudgement(game.phase)) return;
  Click(game);
  if (game.phase == Phase::Over) {
    StartArrangement(game);
  } else if (game.phase == Phase::Marking) {
    FinishArrangement(game);
  } else {
    ResetGame(game);
  }
}

}  // namespace marlowin
