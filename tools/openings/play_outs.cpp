#include "play_outs.h"

#include <cmath>
#include <set>
#include <span>

#include "engine/analysis/analysis.h"
#include "engine/reading/liberties.h"
#include "engine/search/move_choice.h"
#include "rules/moves.h"
#include "rules/orientation.h"
#include "rules/walks.h"

namespace marlowin::openings {
namespace {

constexpr int GamesInFirstRound = 10;

// The engine always plays the same game, which proves nothing about a move. So in the early middle
// game one quiet move in so many is left to chance.
constexpr int ChanceOneIn = 5;
constexpr int LastChanceMove = 20;

// A lead of about this much counts as a clear win, and more adds little.
constexpr double ClearLead = 12;

// The third line or higher; the second only next to a stone, and not in the first few moves.
CellList PlausiblePoints(const GameState& state) {
  const auto holdsStone = [&](Cell cell) { return IsStone(state.Board[cell]); };
  CellList points;
  for (const Cell point : BoardPoints) {
    const int lowestLine = state.MoveCount >= 6 && AnyOf(Surroundings(point), holdsStone) ? 2 : 3;
    if (LineNumber(point) >= lowestLine && IsLegalPoint(state, point) &&
        CountLibertiesIfPlayed(state, ColourToMove(state), point) > 1) {
      points.push_back(point);
    }
  }
  return points;
}

bool IsQuiet(const GameState& state) {
  return NoneOf(StonesNewestFirst(state), [&](Cell stone) { return state.Liberties[stone] < 3; });
}

Cell ChooseVariedMove(GameState& state, const KnowledgeData& knowledge, Random& random) {
  if (state.MoveCount < LastChanceMove && random.Below(ChanceOneIn) == 0 && IsQuiet(state)) {
    const CellList points = PlausiblePoints(state);
    return points[random.Below(points.size())];
  }
  return ChooseMove(state, knowledge, random, {ColourToMove(state), BeginnerDepth}).ChosenMove;
}

// The engine's habits depend on the orientation and on the order of the stones, so both vary too.
GameState Reshuffled(Moves moves, Random& random) {
  const Orientation orientation = AllOrientations[random.Below(std::ssize(AllOrientations))];
  for (Cell& move : moves) move = Transform(move, orientation);
  for (int i = static_cast<int>(moves.size()) - 2; i >= 2; --i) {
    std::swap(moves[i], moves[i - 2 * random.Below(i / 2 + 1)]);
  }
  return Replay(moves);
}

// The final lead of the side that made the last of the moves.
double PlayOut(const Moves& moves, const KnowledgeData& knowledge, Random& random) {
  GameState state = Reshuffled(moves, random);
  const Colour player = Other(ColourToMove(state));
  for (int passes = 0; passes < 2 && state.MoveCount < 2 * PointCount;) {
    const Cell move = ChooseVariedMove(state, knowledge, random);
    passes = move == Pass ? passes + 1 : 0;
    PlayMove(state, ColourToMove(state), move);
  }
  const double halfPoint = player == Black ? -0.5 : 0.5;
  return JudgePosition(state, knowledge).LeadOf(player) + state.KomiFor(player) + halfPoint;
}

// Of moves that are mirror images of each other, one is enough.
std::vector<RatedMove> DistinctMoves(const Moves& opening) {
  std::vector<RatedMove> moves;
  std::set<std::string> seen;
  for (const Cell point : PlausiblePoints(Replay(opening))) {
    if (seen.insert(KeyOf(Replay(Extended(opening, point)))).second) moves.push_back({point});
  }
  return moves;
}

}  // namespace

std::vector<RatedMove> RateMoves(const Moves& opening, const KnowledgeData& knowledge) {
  Random random(std::hash<std::string>()(KeyOf(Replay(opening))));
  std::vector<RatedMove> moves = DistinctMoves(opening);

  int games = GamesInFirstRound;
  for (auto left = std::ssize(moves); left > 1; left = (left + 1) / 2, games = games * 7 / 4) {
    for (RatedMove& rated : std::span(moves).first(left)) {
      for (int game = 0; game < games; ++game) {
        const double lead = PlayOut(Extended(opening, rated.move), knowledge, random);
        ++rated.games;
        rated.wins += lead > 0 ? 1 : 0;
        rated.merit += std::tanh(lead / ClearLead);
      }
    }
    std::stable_sort(moves.begin(), moves.begin() + left,
                     [](const RatedMove& a, const RatedMove& b) { return a.merit > b.merit; });
  }
  return moves;
}

}  // namespace marlowin::openings
