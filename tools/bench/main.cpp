// marlowin-bench: the game without its window, for measuring strength and speed.

#include <iomanip>
#include <iostream>

#include "arguments.h"
#include "engine/analysis/analysis.h"
#include "player.h"
#include "rules/moves.h"
#include "rules/point_names.h"

namespace marlowin::bench {
namespace {

using Path = std::filesystem::path;

// With the half point, a lead that is a whole number on the board cannot end in a tie.
constexpr double Komi = WholeKomi + 0.5;
constexpr const char* Usage =
    "usage: marlowin-bench play --black PLAYER --white PLAYER --games N --seed S | "
    "move --level LEVEL --seed S MOVE... | judge MOVE...";

// An FNV-1a hash of all moves: two runs with the same signature played the same games.
class Signature {
 public:
  // A move is mixed in as one unit, not byte by byte. The multiplication after the exclusive or
  // makes the result depend on the order of the moves, and unsigned overflow simply wraps.
  void Add(Cell move) { hash_ = (hash_ ^ static_cast<unsigned>(move)) * 0x100000001b3; }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325;
};

template <class Items, class Name>
std::string CommaList(const Items& items, Name name) {
  std::string text;
  // The comma depends on text being non-empty, so none leads the list. This needs names that are
  // not empty themselves.
  for (const auto& item : items) text.append(text.empty() ? "" : ",").append(name(item));
  return text;
}

// Move n is at index n of MoveList and entry 0 is skipped: after three moves the span covers
// entries 1 to 3. It points into game, which must outlive it.
std::span<const Cell> MovesOf(const GameState& game) {
  return std::span(game.MoveList).subspan(1, game.MoveCount);
}

// The test for two moves comes first, so that the entry before the last is a real move: with two
// moves it is entry 1.
bool IsOver(const GameState& game) {
  return game.MoveCount == MaxMoves || (game.MoveCount >= 2 && game.LastMove() == Pass &&
                                        game.MoveList[game.MoveCount - 1] == Pass);
}

// Checks each move against the position left by the moves before it, and numbers it from 1 in the
// error text.
GameState Replay(const std::vector<std::string>& moves) {
  GameState game;
  for (const std::string& name : moves) {
    const std::string move = "move " + std::to_string(game.MoveCount + 1) + ", '" + name + "', ";
    const std::optional<Cell> point = ParsePoint(name);
    if (!point) throw UsageError(move + "is neither a point from A1 to J9 nor pass");
    if (game.MoveCount == MaxMoves) throw UsageError(move + "is one too many");
    // A pass takes up no point, so it skips the legality check.
    if (*point != Pass && !IsLegalPoint(game, *point)) throw UsageError(move + "is illegal");
    PlayMove(game, ColourToMove(game), *point);
  }
  return game;
}

KnowledgeData LoadEyeShapes(const Path& dataDirectory) {
  KnowledgeData knowledge;
  LoadKnowledgeFiles(knowledge, dataDirectory, KnowledgeScope::EyeShapesOnly);
  return knowledge;
}

// Writes to game, which is why it is not const: the side to move is entered as the engine's before
// judging. Judge reads the point statuses from the same object afterwards.
Score JudgeForSideToMove(GameState& game, const KnowledgeData& eyeShapes) {
  game.EngineIsBlack = IsBlackToMove(game);
  return JudgePosition(game, eyeShapes);
}

// Three copies of the position run side by side, one here and one in each player. Both players
// must record each move, their own included, or the next Choose would work from another position
// than the one played here.
GameState PlayGame(Player& black, Player& white, Random& random, Tally& tally) {
  GameState game;
  black.NewGame();
  white.NewGame();
  while (!IsOver(game)) {
    const Cell move = (IsBlackToMove(game) ? black : white).Choose(random, tally);
    PlayMove(game, ColourToMove(game), move);
    black.Record(move);
    white.Record(move);
  }
  return game;
}

void Play(const Arguments& arguments, const Path& dataDirectory) {
  if (!arguments.Moves().empty()) {
    throw UsageError("play takes no '" + arguments.Moves().front() + "'");
  }
  Player black(arguments.Text("--black"), dataDirectory);
  Player white(arguments.Text("--white"), dataDirectory);
  const std::uint64_t games = arguments.Number("--games");
  // One generator serves both players and runs on from game to game, so the seed fixes the start
  // of the run, not of each game.
  Random random(arguments.Number("--seed"));
  // The verdicts on all games use this one set of eye shapes, whatever knowledge the players have.
  const KnowledgeData eyeShapes = LoadEyeShapes(dataDirectory);

  Tally tally;
  Signature signature;
  int blackWins = 0;
  for (std::uint64_t played = 0; played < games; ++played) {
    GameState game = PlayGame(black, white, random, tally);
    const double lead = JudgeForSideToMove(game, eyeShapes).LeadOf(Black) - Komi;
    if (lead > 0) ++blackWins;
    // The games run into one hash with nothing between them, so their order counts as well.
    for (const Cell move : MovesOf(game)) signature.Add(move);
    std::cout << std::setprecision(1) << "game n=" << played + 1 << " lead=" << lead
              << " moves=" << CommaList(MovesOf(game), PointName) << '\n';
  }

  const auto reasonCode = [](Reason reason) { return std::to_string(static_cast<int>(reason)); };
  // std::hex and the fill character stay set on the stream, so the signature has to come after the
  // decimal numbers. The width holds for the next item alone and must stand right before the
  // value.
  std::cout << std::setprecision(2) << "total games=" << games << " black_wins=" << blackWins
            << " mean_ms=" << tally.MeanMs() << " p99_ms=" << tally.PercentileMs(99)
            << " max_ms=" << tally.PercentileMs(100) << " broken=" << tally.Broken()
            << " reasons=" << CommaList(tally.Reasons(), reasonCode) << " signature=" << std::hex
            << std::setfill('0') << std::setw(16) << signature.Value() << '\n';
}

void Move(const Arguments& arguments, const Path& dataDirectory) {
  const std::string& level = arguments.Text("--level");
  // Player would also take '4-bare' or 'random', so the level is checked here first.
  if (!IsLevel(level)) throw UsageError("unknown level '" + level + "': use 1, 4 or 7");
  Random random(arguments.Number("--seed"));
  const GameState game = Replay(arguments.Moves());
  if (game.MoveCount == MaxMoves) throw UsageError("the game is over");

  Player player(level, dataDirectory);
  // The player starts from an empty record and has to be brought to the replayed position before
  // it can choose.
  for (const Cell move : MovesOf(game)) player.Record(move);
  // The tally sees a single choice, so its mean is the time of this move.
  Tally tally;
  const Cell move = player.Choose(random, tally);
  std::cout << std::setprecision(1) << "move=" << PointName(move) << " ms=" << tally.MeanMs()
            << '\n';
}

void Judge(const Arguments& arguments, const Path& dataDirectory) {
  GameState game = Replay(arguments.Moves());
  const Score score = JudgeForSideToMove(game, LoadEyeShapes(dataDirectory));

  // The set puts the names in text order, whatever the order of BoardPoints.
  std::set<std::string> dead;
  for (const Cell point : BoardPoints) {
    if (IsStone(game.Board[point]) && IsDead(game.PointStatus[point])) {
      dead.insert(PointName(point));
    }
  }
  std::cout << "black=" << score.BlackTotal << " white=" << score.WhiteTotal
            << " dead=" << CommaList(dead, std::identity()) << '\n';
}

// A folder with knowledge files of its own lets one try patterns without rebuilding.
Path FindDataDirectory(const Path& invokedAs) {
  if (std::filesystem::exists("myschool/pattern1.dat")) return ".";
  // On Linux the link leads to the running program, even if it was found through the search path.
  // With an error code the call does not throw where there is no such link, and the path it was
  // invoked by serves instead.
  std::error_code error;
  const Path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? invokedAs : program).parent_path();
}

void Run(std::span<const std::string> words) {
  if (words.size() < 2) throw UsageError(Usage);
  const Path dataDirectory = FindDataDirectory(words[0]);
  const std::string& command = words[1];
  const auto rest = words.subspan(2);

  // With std::fixed, the precision counts digits after the point: at precision 1, 12.34 is printed
  // as 12.3.
  std::cout << std::fixed;
  if (command == "play") {
    // The braces build an Arguments from the remaining words, so unknown, repeated or missing
    // options are refused before the command itself starts.
    Play({rest, {"--black", "--white", "--games", "--seed"}}, dataDirectory);
  } else if (command == "move") {
    Move({rest, {"--level", "--seed"}}, dataDirectory);
  } else if (command == "judge") {
    Judge({rest, {}}, dataDirectory);
  } else {
    throw UsageError(Usage);
  }
}

}  // namespace
}  // namespace marlowin::bench

int main(int argc, char** argv) {
  try {
    // The vector is a temporary that lives until Run returns, so the spans taken from it hold for
    // the whole command.
    marlowin::bench::Run(std::vector<std::string>(argv, argv + argc));
    return 0;
  } catch (const marlowin::bench::UsageError& error) {
    std::cerr << "marlowin-bench: " << error.what() << '\n';
    return 2;
  }
}
