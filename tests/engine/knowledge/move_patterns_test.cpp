/*
 * Checks the finders of the move-pattern files: which points of a pattern must match, where it may
 * be placed, which match wins, and when a matching answer is still refused. Most tests compile a
 * small source and compare the answer with the '*' on a board. The later ones change marks, group
 * status or search depth by hand around a position that already matches, so that the outcome turns
 * on that one change.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "support/diagram.h"

namespace marlowin::test {
namespace {

struct Case {
  const char* what;
  const char* board;  // Black is to move; without a '*' there is no answer.
};

void ExpectAnswers(File file, const std::string& source, std::initializer_list<Case> cases) {
  const KnowledgeData data = KnowledgeFrom(file, source);
  for (const auto& [what, board] : cases) {
    for (const Orientation orientation : AllOrientations) {
      Diagram position(board, Black, orientation);
      // Some kinds look at the status of the stones, so all are made sound and only the shape
      // decides. For the other kinds this makes no difference to the expected answer.
      MarkAllSound(position.state);
      EXPECT_EQ(FindMove(position.state, data, file), position['*'])
          << what << Draw(position.state);
    }
  }
}

// Moves 1, 2 and 3 are D8, C8 and E8. One source serves each stage of the sequence: with 1 and 2
// on the board the answer is 3, and once 3 is played there is none.
const std::string CornerSequence = R"(
  == A sequence
  + - - - - -
  | . . . . .
  | . . 2 1 3
  | . O . X .)";

TEST(MovePatterns, FramedSequenceAllowsNoStrangerInItsFrame) {
  // The frame covers A to E on the top three lines. A stone on A9 spoils the match although the
  // sequence never uses that point, while stones on F8 and A6 do not matter. The moves must also
  // have been played in order: White on C8 with D8 still empty fits no stage.
  ExpectAnswers(File::Pattern2, CornerSequence,
                {{"first move", "..... / ...*. / .O.X."},
                 {"third move", "..... / ..OX* / .O.X."},
                 {"stone outside the frame", "..... / ...*.O / .O.X. / X"},
                 {"stone in the frame", "X.... / ..... / .O.X."},
                 {"later move played early", "..... / ..O.. / .O.X."},
                 {"opponent played elsewhere", "..... / ...X. / .O.X."},
                 {"played out", "..... / ..OXX / .O.X."},
                 {"colours swapped", "..... / ..... / .X.O."}});
}

TEST(MovePatterns, FixedSequenceNeedsItsEmptyPointsOnly) {
  // Here '?' accepts anything, so the stones on A9 and C7 do no harm, but C9 is drawn empty and
  // must be so. A later move's point must be free as well: a stone on E8 rules out move 1. The
  // last board is the same shape one column on, which a fixed pattern does not follow.
  ExpectAnswers(File::Yonsumi1, "== A\n+ - - - -\n| ? ? . ? ?\n| ? ? 2 1 3\n| ? O ? X ?",
                {{"first move", "X.... / ...*. / .OOX."},
                 {"third move", "..... / ..OX* / .O.X."},
                 {"empty point taken", "..O.. / ..... / .O.X."},
                 {"later move taken", "..... / ....X / .O.X."},
                 {"answer taken", "..... / ...O. / .O.X."},
                 {"shifted", "...... / ...... / ..O.X."}});
}

TEST(MovePatterns, EdgePatternSlidesAlongItsLineWithinItsColumns) {
  // The columns count for the anchor '@', which may stand on B, C or D of the second line. The
  // same shape fails with the anchor on A or E, and also one line further from the edge.
  ExpectAnswers(File::Yonhen0, "== A\ncolumns: 2-4\n- - -\n? ? .\n@ 1 ?\n? X X",
                {{"first column", "... / .O* / ..XX"},
                 {"last column", "... / ...O* / ....XX"},
                 {"before the range", "... / O. / .XX"},
                 {"behind the range", "... / ....O. / .....XX"},
                 {"another line", "... / ... / ..O. / ...XX"}});
}

TEST(MovePatterns, FloatingPatternKeepsToItsLines) {
  ExpectAnswers(File::Midway0, "== A\nlowest line: 3\nO O 1\nX # .",
                {{"third line", ". / .OO* / .XX"},
                 {"far third line", ". / . / . / . / . / .....OO* / .....XX"},
                 {"second line", ".OO / .XX"},
                 {"second column", ". / . / . / OO / XX"}});
}

TEST(MovePatterns, EarlierRecordBeatsNewerAnchor) {
  // Records are tried in file order, and for each one the anchors from the newest stone back. So
  // between two places for record A the newer anchor wins, here moved to the top by the '#', but
  // in the last case A on an old stone still comes before B on the stone just played.
  ExpectAnswers(File::Midway0, "== A\nO O 1\nX # .\n== B\n@ 1\n? X\n? X",
                {{"newer anchor", "OO.. / XX.. / . / . / ....OO* / ....XX"},
                 {"newer anchor, above", "OO*. / X#.. / . / . / ....OO. / ....XX"},
                 {"later record alone", ". / . / . / . / ....@* / .....X / .....X"},
                 {"earlier record", "OO*. / XX.. / . / . / ....@. / .....X / .....X"}});
}

TEST(MovePatterns, MirrorAnswersComeInTheOrderOfTheCopies) {
  // As drawn, the answer is taken. Fixed records are transposed first, anchored ones mirrored.
  const KnowledgeData fixed = KnowledgeFrom(File::Yonsumi1, R"(
    == A
    + - - - - - -
    | ? ? ? ? ? ?
    | ? ? ? ? ? ?
    | ? ? ? ? ? 1
    | ? ? ? ? ? ?
    | ? ? ? ? X ?)");
  // The black stone on E5 is the centre and stays in place in every orientation, so all copies fit
  // it and only their order decides. As drawn both patterns answer F7, which White holds. Swapping
  // column and line gives C4, and mirroring left to right gives D7.
  const Diagram centre(". / . / .....O / . / ....X");
  EXPECT_EQ(FindYonsumi1Move(centre.state, fixed), At("C4"));
  EXPECT_EQ(FindMidway0Move(centre.state, KnowledgeFrom(File::Midway0, "== A\n? 1\n? ?\nX ?")),
            At("D7"));
}

TEST(MovePatterns, BlankIsSkippedBeforeTheAnswerAndFailsBehindIt) {
  KnowledgeData data;
  // The offsets 21, 0 and 1 are the moves F5, none and E4 around E5. With F5 empty that is the
  // answer, but the blank behind it makes the match fail. With a stone on F5 the blank lies before
  // the answer and is passed over, which leads to E4.
  ReadNumbers(data, File::Midway0, "10000 4 1 4 5 330 21 0 1");  // East, a blank, south.
  EXPECT_EQ(FindMidway0Move(Diagram(". / . / . / . / ....X").state, data), NoPoint);
  EXPECT_EQ(FindMidway0Move(Diagram(". / . / . / . / ....XX").state, data), At("E4"));
}

TEST(MovePatterns, EachKindHasItsOwnViewOfAMarkedAnswer) {
  const std::string anchored = "== A\n? ? 1\nO ? X";
  const struct {
    File file;
    std::string source;
    bool playsSelfAtari;
    bool playsKoBan;
  } kinds[] = {
      {File::Pattern1, CornerSequence, true, false},
      {File::Yonsumi1, CornerSequence, true, false},
      {File::Midway0, anchored, true, true},
      {File::Midway4, anchored, false, false},
  };
  for (const auto& [file, source, playsSelfAtari, playsKoBan] : kinds) {
    // Both sources fit this one board and answer D8, so the kinds differ only in how they treat
    // the mark on it.
    Diagram position(". / ...* / .O.X");
    MarkAllSound(position.state);
    // The file is captured by a copy of its own because a structured binding cannot be captured by
    // name in C++17. The data is loaded once and lives as long as the lambda, across all three
    // questions.
    const auto isPlayedWith = [&, file = file, data = KnowledgeFrom(file, source)](int mark) {
      position.state.ChainMap[position['*']] = mark;
      return FindMove(position.state, data, file) == position['*'];
    };
    SCOPED_TRACE(FormatOf(file).name);
    // This first question shows that the pattern matches, so a refusal below can come only from
    // the mark.
    EXPECT_TRUE(isPlayedWith(NoMark));
    EXPECT_EQ(isPlayedWith(SelfAtariPoint), playsSelfAtari);
    EXPECT_EQ(isPlayedWith(KoBan), playsKoBan);
  }
}

TEST(MovePatterns, GuardedPatternMindsTheStateOfItsStones) {
  // A dead stone in the pattern normally blocks the answer, and so does an answer inside territory
  // or eye space. The stone just played is the exception: when D7 is dead the move is given even
  // in Black's territory. The exception ends when that stone is in atari, as in the last case,
  // where E7 is the one liberty of C7 and D7.
  const struct {
    const char* what;
    const char* pattern;
    const char* board;
    const char* dead;
    int answerStatus;
    bool isPlayed;
  } cases[] = {
      {"all sound", "O O 1\nX # .", ". / . / ..O@* / ..XX", nullptr, NoStatus, true},
      {"dead anchor", "O O 1\nX # .", ". / . / ..O@* / ..XX", "D6", NoStatus, false},
      {"dead anchor just played", "O @ 1\nX X .", ". / . / ..O@* / ..XX", "D7", NoStatus, true},
      {"dead own stone", "O O 1\nX # .", ". / . / ..O@* / ..XX", "C6", NoStatus, false},
      {"dead opposing stone", "O O 1\nX # .", ". / . / ..O@* / ..XX", "C7", NoStatus, false},
      {"territory", "O O 1\nX # .", ". / . / ..O@* / ..XX", nullptr, BlackTerritory, false},
      {"eye space", "O O 1\nX # .", ". / . / ..O@* / ..XX", nullptr, EyeRegionTemp, false},
      {"dead last move", "O O 1\nX # .", ". / . / ..O@* / ..XX", "D7", BlackTerritory, true},
      {"dead last move in atari", "O O 1\nX # .", ". / ..XX / .XO@* / ..XX", "D7", NoStatus, false},
  };
  for (const auto& [what, pattern, board, dead, answerStatus, isPlayed] : cases) {
    Diagram position(board);
    MarkAllSound(position.state);
    // The status must be set after MarkAllSound, which would overwrite it. Plain coordinates are
    // enough because these boards are not turned.
    if (dead) position.state.PointStatus[At(dead)] = -SoundGroup;
    position.state.PointStatus[position['*']] = answerStatus;
    const KnowledgeData data = KnowledgeFrom(File::Midway2, std::string("== A\n") + pattern);
    EXPECT_EQ(FindMidway2Move(position.state, data) == position['*'], isPlayed) << what;
  }
}

TEST(MovePatterns, LostStoneIsRefusedInTheRealPositionOnly) {
  const KnowledgeData data = KnowledgeFrom(File::Yose2, "== A\n- - -\n? 1 ?\nO @ ?");
  Diagram position("...* / ..OO");
  MarkAllSound(position.state);
  EXPECT_EQ(FindEdgePatternMove(position.state, data, EdgeFile::Yose2), NoPoint);
  // The stones are unchanged between the two questions. A search depth above zero marks a position
  // inside the search, where the same move is given after all.
  position.state.SearchDepth = 1;
  EXPECT_EQ(FindEdgePatternMove(position.state, data, EdgeFile::Yose2), position['*']);
}

}  // namespace
}  // namespace marlowin::test
