/*
 * Proposes a move for the side to move by laying records, each with stones and a sequence that
 * follows them, on the board. Each public function picks one table, the viewpoints to lay it from,
 * and one of four tests that answer a cell or NoPoint. The tests share FollowSequence, which finds
 * how far the sequence has been played, and differ in the room they demand and in how they vet the
 * answer. Those that read PointStatus or ChainMap need these maps to be current.
 */
#include "engine/knowledge/move_patterns.h"

#include <array>
#include <optional>
#include <span>

#include "engine/reading/capture.h"
#include "engine/reading/liberties.h"
#include "rules/walks.h"

namespace marlowin {
namespace {

using namespace knowledge;

// A sequence, split at the first of the mover's moves that has not been played.
struct Progress {
  std::span<const Offset> played;
  Cell answer;
  std::span<const Offset> toCome;
};

// Nothing if a stone is missing, if the opponent has left the sequence, or if it is played out.
std::optional<Progress> FollowSequence(const GameState& state, const Record& record, Cell origin) {
  // Sides are relative to the mover, so one record serves both colours.
  const auto holds = [&](Offset point, Side side) {
    return state.Board[origin + point] == ColourOf(side, state.MoverColour());
  };
  if (!AllOf(record.stones, [&](Stone stone) { return holds(stone.point, stone.side); })) {
    return std::nullopt;
  }
  const std::span moves = record.body;
  for (int index = 0; index < std::ssize(moves); ++index) {
    // Only the stones on the board count, not the order in which they were played. A blank entry
    // is passed over but still takes up an index, which keeps the turns in step. If moves 0 and 1
    // are on the board and move 2 is the mover's and missing, two moves are played, move 2 is the
    // answer and the rest starts at 3.
    if (moves[index] == Blank || holds(moves[index], PlayerOf(index))) continue;
    if (PlayerOf(index) == Side::Opposing) break;
    return Progress{moves.first(index), origin + moves[index], moves.subspan(index + 1)};
  }
  return std::nullopt;
}

// The next move, if the rest of the sequence and the record's empty points are still clear.
Cell NextMoveWithRoom(const GameState& state, const Record& record, Cell origin) {
  const auto isEmpty = [&](Offset point) { return IsEmpty(state, origin + point); };
  const auto progress = FollowSequence(state, record, origin);
  // The answer's own point is not among those checked here, and may even hold an opposing stone,
  // so each caller must test it.
  return progress && AllOf(progress->toCome, isEmpty) && AllOf(record.empties, isEmpty)
             ? progress->answer
             : NoPoint;
}

// A corner sequence may call for a sacrifice.
bool IsFreeOrSelfAtari(const Position& position, Cell point) {
  return IsFree(position, point) || position.ChainMap[point] == SelfAtariPoint;
}

Cell TestFramedSequence(const GameState& state, const Record& record, Cell origin) {
  const auto progress = FollowSequence(state, record, origin);
  if (!progress || !IsFreeOrSelfAtari(state, progress->answer)) return NoPoint;

  // Points go in without the origin, just as the frame's points are read, so both must be plain
  // board cells. Moves already played are listed, or they would count as strangers; moves still to
  // come are not, so a stone on one of them inside the frame rejects the record.
  CellSet listed;
  for (const Stone stone : record.stones) listed.Insert(stone.point);
  for (const Cell move : progress->played) listed.Insert(move);
  const auto isStranger = [&](Cell point) {
    return !IsEmpty(state, point) && !listed.Contains(point);
  };
  return AnyOf(record.frame.Points(), isStranger) ? NoPoint : progress->answer;
}

Cell TestClearSequence(const GameState& state, const Record& record, Cell origin) {
  const Cell answer = NextMoveWithRoom(state, record, origin);
  return IsFreeOrSelfAtari(state, answer) ? answer : NoPoint;
}

Cell TestAnchoredSequence(const GameState& state, const Record& record, Cell anchor) {
  const Cell answer = NextMoveWithRoom(state, record, anchor);
  return IsEmpty(state, answer) ? answer : NoPoint;
}

// A shape does not hold when its stones are dead or dying, and is not played inside territory. The
// exception is an opposing stone that has just been played and is not in atari: however hopeless it
// looks, it wants an answer.
bool IsWorthPlaying(const GameState& state, const Record& record, Cell anchor, Cell answer) {
  bool hasTroubledOpponent = false;
  bool answersInvasion = false;
  // The record's first stone is not judged here; FindGuardedMove has already filtered the anchors
  // by status.
  for (int index = 1; index < std::ssize(record.stones); ++index) {
    const Cell stone = anchor + record.stones[index].point;
    if (!IsTroubled(state.PointStatus[stone])) continue;
    // Rejects at once, even if an opposing stone seen earlier would have called for an answer.
    if (record.stones[index].side == Side::Own) return false;
    hasTroubledOpponent = true;
    if (stone == state.LastMove() && state.Liberties[stone] > 1) answersInvasion = true;
  }
  // A last move with two liberties carries the shape even if another opposing stone is troubled or
  // the answer lies in an eye region, because the right-hand side is then skipped. With one
  // liberty it counts as any other troubled stone, and the shape fails.
  return answersInvasion || (!hasTroubledOpponent && state.PointStatus[answer] < EyeRegionTemp);
}

// Only a move in the real position is read out.
Cell TestGuardedAnchoredSequence(GameState& state, const Record& record, Cell anchor) {
  const Cell answer = NextMoveWithRoom(state, record, anchor);
  if (!IsFree(state, answer) || !IsWorthPlaying(state, record, anchor, answer)) return NoPoint;

  const Colour mover = state.MoverColour();
  // The order matters: the capture is read only at depth 0 and only if the move would leave two
  // liberties or fewer. With three liberties, or deeper in a search, the move stands unread.
  const bool isLost = state.SearchDepth == 0 && CountLibertiesIfPlayed(state, mover, answer) <= 2 &&
                      IsCapturedAfterPlay(state, mover, answer);
  return isLost ? NoPoint : answer;
}

// The state's type is deduced, so that the read-only tests keep a const state while the guarded
// test gets one that it may change.
template <class State, class Viewpoints, class Test>
Cell FindMove(State& state, const RecordTable& table, const Viewpoints& viewpoints, Test test) {
  return table.FirstMatch(
      state, state.MoverColour(), viewpoints,
      [&](const Record& record, Cell origin) { return test(state, record, origin); });
}

// A single viewpoint is enough for records that name their own board points; they are not tried
// round each stone.
constexpr std::array WholeBoard = {CentrePoint};

Cell FindFramedMove(const GameState& state, const RecordTable& table) {
  return FindMove(state, table, WholeBoard, TestFramedSequence);
}

Cell FindAnchoredMove(const GameState& state, const RecordTable& table) {
  return FindMove(state, table, StonesNewestFirst(state), TestAnchoredSequence);
}

Cell FindGuardedMove(GameState& state, const RecordTable& table) {
  // The last move may be an anchor whatever its status; an older stone must be sound.
  const MoveWalk anchors(state, state.MoveCount, [](const GameState& game, Cell cell) {
    return HoldsStone(game, cell) && (IsSound(game.PointStatus[cell]) || cell == game.LastMove());
  });
  return FindMove(state, table, anchors, TestGuardedAnchoredSequence);
}

}  // namespace

Cell FindPattern1Move(const GameState& state, const KnowledgeData& knowledge) {
  return FindFramedMove(state, knowledge[File::Pattern1]);
}

Cell FindPattern2Move(const GameState& state, const KnowledgeData& knowledge) {
  return FindFramedMove(state, knowledge[File::Pattern2]);
}

// Unlike the framed files, this one ignores stones elsewhere, but wants its listed empty points
// and the rest of the sequence clear.
Cell FindYonsumi1Move(const GameState& state, const KnowledgeData& knowledge) {
  return FindMove(state, knowledge[File::Yonsumi1], WholeBoard, TestClearSequence);
}

Cell FindYonhen0Move(const GameState& state, const KnowledgeData& knowledge) {
  return FindAnchoredMove(state, knowledge[File::Yonhen0]);
}

Cell FindMidway0Move(const GameState& state, const KnowledgeData& knowledge) {
  return FindAnchoredMove(state, knowledge[File::Midway0]);
}

Cell FindMidway2Move(GameState& state, const KnowledgeData& knowledge) {
  return FindGuardedMove(state, knowledge[File::Midway2]);
}

Cell FindFloatingPatternMove(GameState& state, const KnowledgeData& knowledge, FloatingFile file) {
  const File chosen = file == FloatingFile::Midway3 ? File::Midway3 : File::Midway4;
  return FindGuardedMove(state, knowledge[chosen]);
}

Cell FindEdgePatternMove(GameState& state, const KnowledgeData& knowledge, EdgeFile file) {
  // Yose2 is the fallback for a value that is neither of the other two.
  const File chosen = file == EdgeFile::Midway1 ? File::Midway1
                      : file == EdgeFile::Yose1 ? File::Yose1
                                                : File::Yose2;
  return FindGuardedMove(state, knowledge[chosen]);
}

}  // namespace marlowin
