/*
 * Samples the random corner openings, then grows a book of positions from them. Each round rates
 * the moves of the likeliest unstudied positions in parallel, then adds the positions that likely
 * moves lead to, passing on a share of the likelihood. Both steps fill one map, which merges
 * different ways to the same position. What was reached but not studied is dropped at the end.
 */
#include "book.h"

#include <future>
#include <iostream>

#include "engine/search/move_choice.h"
#include "rules/moves.h"

namespace marlowin::openings {
namespace {

constexpr int SampledOpenings = 100000;
constexpr int LongestLine = 9;
constexpr int BatchSize = 8;  // Studied side by side.

// How an opponent is expected to move: as well as the book would, or as the engine's rules do.
constexpr double BestMoveShare = 0.3;
constexpr double SecondBestShare = 0.15;
// Applied once for each of two levels, so the shares come to 0.3 + 0.15 + 2 * 0.2 = 0.85; other
// replies are not followed.
constexpr double ShareOfEachLevel = 0.2;

void Reach(Book& book, const Moves& moves, double likelihood) {
  const GameState state = Replay(moves);
  if (state.MoveCount > LongestLine || !state.CaptureLog.empty() || state.LastMove() == Pass) {
    return;
  }
  Entry& entry = book[KeyOf(state)];
  // The answers are points on the board as these moves set it up, so a mirrored way here must not
  // replace them; it only adds its likelihood.
  if (entry.moves.empty()) entry.moves = moves;
  entry.likelihood += likelihood;
}

void ReachCornerOpenings(Book& book) {
  Random random(1);
  for (int game = 0; game < SampledOpenings; ++game) {
    Moves moves;
    while (const Cell move = ChooseOpeningCornerMove(Replay(moves), random)) moves.push_back(move);
    Reach(book, moves, 1.0 / SampledOpenings);
  }
}

// The book moves next after any of the likely moves here. Its own move is among them, since the
// computer may have either colour.
void ReachFollowers(Book& book, const Entry& entry, const KnowledgeData& knowledge) {
  const auto reach = [&](Cell move, double share) {
    Reach(book, Extended(entry.moves, move), entry.likelihood * share);
  };
  reach(entry.answers[0].move, BestMoveShare);
  reach(entry.answers[1].move, SecondBestShare);

  Random random(1);
  for (const int depth : {BeginnerDepth, StrongDepth}) {
    const auto choose = [&](const Moves& moves) {
      GameState state = Replay(moves);
      return ChooseMove(state, knowledge, random, {ColourToMove(state), depth}).ChosenMove;
    };
    const Moves answered = Extended(entry.moves, entry.answers[0].move);
    Reach(book, Extended(answered, choose(answered)), entry.likelihood * ShareOfEachLevel);
    reach(choose(entry.moves), ShareOfEachLevel);
  }
}

std::vector<Entry*> LikeliestUnstudied(Book& book) {
  // Map nodes stay where they are, so these pointers outlast the insertions that ReachFollowers
  // makes.
  std::vector<Entry*> open;
  for (auto& [key, entry] : book) {
    if (entry.answers.empty()) open.push_back(&entry);
  }
  std::stable_sort(open.begin(), open.end(),
                   [](const Entry* a, const Entry* b) { return a->likelihood > b->likelihood; });
  open.resize(std::min<std::size_t>(open.size(), BatchSize));
  return open;
}

}  // namespace

Book GrowBook(int size, const KnowledgeData& knowledge) {
  Book book;
  ReachCornerOpenings(book);
  // Counts in whole batches: a size of 20 takes three, for up to 24 positions.
  for (int studied = 0; studied < size; studied += BatchSize) {
    const std::vector<Entry*> batch = LikeliestUnstudied(book);
    std::vector<std::future<void>> studies;
    studies.reserve(batch.size());
    for (Entry* entry : batch) {
      studies.push_back(std::async(std::launch::async, [entry, &knowledge] {
        entry->answers = RateMoves(entry->moves, knowledge);
      }));
    }
    // All studies must end before the map grows, as the followers depend on the answers. `get`
    // also rethrows what a study threw.
    for (auto& study : studies) study.get();
    for (const Entry* entry : batch) ReachFollowers(book, *entry, knowledge);
    std::cerr << "studied " << studied + BatchSize << " positions\r";
  }
  std::erase_if(book, [](const auto& item) { return item.second.answers.empty(); });
  return book;
}

}  // namespace marlowin::openings
