/*
 * Turns a finished book into text: a preface, then the entries sorted by length of opening, with a
 * heading wherever the length changes. Each entry is replayed to get its board, from which come a
 * title in words and a diagram. Titles and diagrams are both told from the side to move, whichever
 * colour that is.
 */
#include "source_writer.h"

#include <ostream>
#include <utility>

#include "engine/reading/shape.h"
#include "rules/moves.h"
#include "rules/walks.h"

namespace marlowin::openings {
namespace {

constexpr std::string_view Preface =
    R"(// Opening lines, played without a look-ahead. X is to move. See README.md.
//
// They take over where the computer's random corner moves run out: at once against the centre point,
// and otherwise after two to four moves. Each answer is the one that did best in the engine's own
// games from that position; the figure is the share of them that it won. Written by tools/openings.
)";

// "3-4", "4-4", "centre".
std::string PointKind(Cell point) {
  if (point == CentrePoint) return "centre";
  // The lower line comes first, so a stone on the third line one way and the fourth the other is
  // "3-4" either way round.
  const int higherLine = std::max(EdgeDistX(point), EdgeDistY(point));
  return std::to_string(LineNumber(point)).append("-").append(std::to_string(higherLine));
}

std::string ListStones(const GameState& state, const Moves& moves, Colour colour) {
  std::string list;
  for (const Cell move : moves) {
    if (state.Board[move] == colour) list.append(list.empty() ? "" : ", ").append(PointKind(move));
  }
  return list.empty() ? "Nothing" : list;
}

// What a player would call the move.
std::string_view NameMove(const Shape& move) {
  // Each shape below is written for one orientation only; this tries it in all eight.
  const auto has = [&](auto shape) { return move.AnyMatch({I, V, H, R2, D, R1, R3, A}, shape); };
  using At = const Shape&;
  // The first match wins, so the order matters: a hane or a push also touches an enemy stone and
  // would otherwise be called "attach" or "extend". The looser shapes, with stones further off,
  // come last.
  if (has([](At at) { return at.AreOther({{1, 0}, {0, 1}}) && at(1, 1).IsOwn(); })) return "cut";
  if (has([](At at) { return at(1, 0).IsOther() && at(1, 1).IsOwn() && at(0, 1).IsEmpty(); })) {
    return "hane";
  }
  if (has([](At at) { return at(1, 0).IsOther() && at(0, 1).IsOwn(); })) return "push";
  if (has([](At at) { return at(1, 0).IsOwn(); })) return "extend";
  if (has([](At at) { return at(1, 0).IsOther(); })) return "attach";
  if (has([](At at) { return at(1, 1).IsOwn(); })) return "diagonal move";
  if (has([](At at) { return at(1, 1).IsOther(); })) return "shoulder hit";
  if (has([](At at) { return at(2, 0).IsOwn(); })) return "one-point jump";
  if (has([](At at) { return at(2, 1).IsOwn(); })) return "knight's move";
  if (has([](At at) { return at.AnyOther({{2, 0}, {2, 1}}); })) return "approach";
  return "open ground";
}

void WriteEntry(std::ostream& out, const Entry& entry) {
  const GameState state = Replay(entry.moves);
  const Colour mover = ColourToMove(state);
  // There is an answer to take, since GrowBook erases the entries without any.
  const RatedMove& answer = entry.answers.front();

  // The percentage is in whole numbers, rounded down, and multiplies first: 17 wins in 27 games
  // give 1700 / 27 = 62, where 17 / 27 would give 0.
  out << "\n== " << ListStones(state, entry.moves, mover) << " against "
      << ListStones(state, entry.moves, Other(mover)) << ": "
      << NameMove(Shape(state, answer.move, mover)) << "  // " << 100 * answer.wins / answer.games
      << "%\n";
  for (int y = FirstLine; y <= FarFirstLine; ++y) {
    for (int x = FirstLine; x <= FarFirstLine; ++x) {
      const Point point(state, CellAt(x, y), mover);
      const char stone = point.IsOwn() ? 'X' : 'O';
      const char empty = point == answer.move ? '1' : '.';
      out << (point.IsEmpty() ? empty : stone) << (x == FarFirstLine ? '\n' : ' ');
    }
  }
}

}  // namespace

void WriteSource(std::ostream& out, const Book& book) {
  std::vector<const Entry*> entries;
  for (const auto& [key, entry] : book) entries.push_back(&entry);
  std::stable_sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) {
    // The minus sign puts the likelier first among openings of equal length: (2, -0.3) sorts
    // before (2, -0.1), and both before (3, -0.5).
    return std::pair(a->moves.size(), -a->likelihood) < std::pair(b->moves.size(), -b->likelihood);
  });

  out << Preface;
  std::size_t stones = 0;
  for (const Entry* entry : entries) {
    // `exchange` stores the new length and returns the previous one, so a heading appears only on
    // a change. It is numbered for the answer: after two moves comes "Move 3".
    if (std::exchange(stones, entry->moves.size()) != entry->moves.size()) {
      out << "\n// --- Move " << stones + 1 << " ---\n";
    }
    WriteEntry(out, *entry);
  }
}

}  // namespace marlowin::openings
