/*
 * Puts a count into words: both totals first, then the winner and the margin after komi.
 */
#include "game/score_text.h"

#include "game/presenting.h"

namespace marlowin {
namespace {

std::string WinText(const char* winner, int points, const char* ending) {
  return winner + (" wins by " + std::to_string(points)) + ending;
}

}  // namespace

std::string ComposeResultText(int blackLead, bool noKomi) {
  if (noKomi) {
    if (blackLead > 0) return WinText("Black", blackLead, " points.");
    if (blackLead < 0) return WinText("White", -blackLead, " points.");
    return "It is a draw game.";
  }
  // The half point is put back as text. A lead of 8 leaves 3, so Black wins by 2.5; a lead of 3
  // leaves -2, so White wins by 2.5.
  const int lead = blackLead - WholeKomi;
  if (lead > 0) return WinText("Black", lead - 1, ".5 points.");
  if (lead < 0) return WinText("White", -lead, ".5 points.");
  return "White wins by 0.5 points";
}

void ShowScore(Game& game, const Score& score) {
  const int blackLead = score.LeadOf(Black);
  SetMessages(game, "Black * " + std::to_string(score.BlackTotal) + "\r\nWhite * " +
                        std::to_string(score.WhiteTotal) + "\r\n\r\n");
  // A judgement during play can be level too, but only a finished game gets this line.
  if (game.state.NoKomi && blackLead == 0 && IsAfterPlay(game.phase)) {
    AddMessageLine(game, "\r\n We had a happy end.^^");
  }
  SetMessages(game, game.messages + ComposeResultText(blackLead, game.state.NoKomi));
}

}  // namespace marlowin
