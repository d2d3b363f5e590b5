#pragma once

#include <algorithm>
#include <array>

#include "rules/colour.h"
#include "rules/fixed_list.h"
#include "rules/geometry.h"
#include "rules/key_points.h"
#include "rules/point_marks.h"
#include "rules/status_codes.h"

namespace marlowin {

inline constexpr int MaxMoves = 1000;  // Play ends here, as after two passes.
inline constexpr int MaxPlies = 10;
inline constexpr int MaxTrialStones = 128;
inline constexpr int MaxChains = PointCount;

// Komi is 5.5: the whole points are counted, and the half decides a tie.
inline constexpr int WholeKomi = 5;

// Chains are numbered from 1, the chain of the newest stone first.
using ChainId = int;

constexpr bool IsChainId(int number) { return number >= 1 && number <= MaxChains; }

// One value for each chain. It may be indexed with whatever `ChainMap` holds: where that is no
// chain, it reads 0 and forgets what is written.
class ChainTable {
 public:
  constexpr int operator[](ChainId chain) const { return IsChainId(chain) ? values_[chain] : 0; }
  constexpr int& operator[](ChainId chain) {
    return IsChainId(chain) ? values_[chain] : (values_[0] = 0);
  }

  constexpr void Clear() { values_.fill(0); }

  constexpr bool operator==(const ChainTable& other) const {
    return std::equal(values_.begin() + 1, values_.end(), other.values_.begin() + 1);
  }

 private:
  std::array<int, MaxChains + 1> values_{};
};

// `inside` on the 81 points and `outside` in the margin.
template <class T>
constexpr CellMap<T> FramedMap(T inside, T outside) {
  CellMap<T> map{};
  map.fill(outside);
  for (const Cell point : BoardPoints) map[point] = inside;
  return map;
}

// Sets a map to `value` on the board, and leaves the margin alone.
template <class T>
constexpr void FillBoard(CellMap<T>& map, T value) {
  for (int x = FirstLine; x <= FarFirstLine; ++x) {
    std::fill_n(&map[CellAt(x, FirstLine)], BoardSize, value);
  }
}

// The stones and their chains. The rules keep it up to date after every move.
struct Position {
  CellMap<Colour> Board = FramedMap(Empty, OffBoard);
  CellMap<int> Liberties{};  // On a stone, those of its chain; 0 elsewhere.
  CellMap<int> ChainMap = FramedMap<int>(NoMark, OffBoard);  // See point_marks.h.
  ChainTable ChainSize;
  int ChainCount = 0;

  bool operator==(const Position&) const = default;
};

struct Capture {
  Cell point;
  int move;
  bool madeKo;

  bool operator==(const Capture&) const = default;
};

// The moves so far. The move list is also the engine's list of stones.
struct MoveRecord {
  // Move n stands at index n. The look-ahead and the readers add theirs behind the real ones.
  std::array<Cell, 1 + MaxMoves + MaxPlies + MaxTrialStones> MoveList{};
  int MoveCount = 0;
  FixedList<Capture, MaxMoves> CaptureLog;  // One entry for each stone that a real move took.
  int BlackPrisoners = 0;                   // White stones taken by Black.
  int WhitePrisoners = 0;
  bool NoKomi = false;

  constexpr Cell LastMove() const { return MoveList[MoveCount]; }
  // What the komi adds to that side's lead.
  constexpr int KomiFor(Colour colour) const {
    if (NoKomi) return 0;
    return colour == Black ? -WholeKomi : WholeKomi;
  }
  constexpr int& PrisonersTakenBy(Colour colour) {
    return colour == Black ? BlackPrisoners : WhitePrisoners;
  }
};

// The capture reader's own view of the board, renewed whenever it resolves a trial move.
struct ReadingBoard {
  CellMap<int> ReadChainMap{};
  CellMap<int> ReadLiberties{};
  int TrialCount = 0;  // Trial stones listed behind `MoveCount`.

  // The stones that the look-ahead and the readers have captured and will put back. Each of them
  // stood on the real board or was played since, so the room cannot run out.
  FixedList<Cell, PointCount + MaxPlies + MaxTrialStones> RemovalStack;
};

// What the reader knows about each chain that is short of liberties.
struct ChainTactics {
  ChainTable AtariLiberty;  // The last liberty; or the point that the tactics chose against it.
  ChainTable TwoLibA;       // The liberties of a chain that has two; stale for other chains.
  ChainTable TwoLibB;
  ChainTable KoStone;          // `KoInAtari` or `KoOnEyeDiagonal` when taking it starts a ko.
  ChainTable EscapeLiberties;  // What a chain in atari gets by running, if that saves it.
  ChainTable CaptureBackLink;  // The chain that is lost in a snap-back if it takes this one.
  ChainTable AtariNeighbour;   // An adjacent opposing stone in atari.

  bool operator==(const ChainTactics&) const = default;
};

inline constexpr int KoInAtari = 1;
inline constexpr int KoOnEyeDiagonal = 5;

// The values of `EyeCaptureMark`.
inline constexpr int CaptureClosesMouth = 1;   // The chain sits in a tiger's mouth, and can run.
inline constexpr int CaptureMakesEyeReal = 2;  // It holds a diagonal that a one-point eye needs.

// The analysis's verdict on points and groups.
struct Judgement {
  CellMap<int> PointStatus = FramedMap(NoStatus, OffBoardStatus);  // See status_codes.h.
  CellMap<int> KeyPoint{};                                         // See key_points.h.
  CellMap<int> EyeRegionCode{};
  CellMap<int> EyeRegionMark{};  // The eye spaces judged so far.
  CellMap<int> ScratchMap{};     // Marks that one stage leaves for another; clear in between.

  ChainTable GroupSize;
  ChainTable GroupEyeDigit;
  ChainTable GroupMarkSnapshot;  // The group mark as it stood when the eye spaces were judged.
  ChainTable EnclosingGroup;     // The mark of the one opposing group round it, if it is only one.
  ChainTable PatternSettled;     // It is part of a known eye shape.
  ChainTable EyeCapturePoint;    // Where a capture saves the eye beside it.
  ChainTable EyeCaptureMark;     // It is in atari, and taking it makes an eye.
  ChainTable RelatedChain;       // Its opponent in an even capturing race.

  int BlackExtra = 0;  // Points that the count misses inside a seki.
  int WhiteExtra = 0;

  bool operator==(const Judgement&) const = default;
};

// How much each chain matters at one node of the look-ahead.
struct ChainStakes {
  ChainTable ChainRating;
  ChainTable ChainHandled;  // Worth fighting over. Within the analysis: already credited.
  ChainTable ChainBonus;    // The size of the weak opposing groups nearby.

  bool operator==(const ChainStakes&) const = default;
};

// Names the rule behind a candidate move.
enum class Reason : int {};

struct Candidate {
  Cell point;
  int score;

  bool operator==(const Candidate&) const = default;
};

struct TracedCandidate {
  Cell point;
  int score;
  Reason reason;
};

// Where the move choice stands.
struct SearchState {
  bool EngineIsBlack = false;  // The side being chosen for; it changes with every ply.
  int SearchDepth = 0;         // 0 in the real position.
  int ScoreMargin = 0;         // The mover's lead in the real position, komi included.
  FixedList<Candidate, 10> Candidates;
  FixedList<TracedCandidate, 50> ReasonLog;  // What was posted in the real position.

  constexpr Colour MoverColour() const { return EngineIsBlack ? Black : White; }
  constexpr Colour OpponentColour() const { return Other(MoverColour()); }
  constexpr int OwnKeyMark() const { return key::SideMark(MoverColour()); }
};

// Everything about one game. A fresh one is the empty board.
struct GameState : Position,
                   MoveRecord,
                   ReadingBoard,
                   ChainTactics,
                   Judgement,
                   ChainStakes,
                   SearchState {
  bool operator==(const GameState&) const = delete;
};

constexpr bool IsEmpty(const Position& position, Cell cell) {
  return position.Board[cell] == Empty;
}

template <class... Cells>
constexpr bool AreEmpty(const Position& position, Cells... cells) {
  return (IsEmpty(position, cells) && ...);
}

// Empty, and without a mark.
constexpr bool IsFree(const Position& position, Cell cell) {
  return position.ChainMap[cell] == NoMark;
}

}  // namespace marlowin
