/*
 * Runs the full position analysis on small diagrams and checks how many eyes a group is given and
 * which code its key point gets. Most tests are tables of EyeCase that ExpectVerdicts repeats in
 * every orientation and with the colours swapped, so one drawing also guards against a rule that
 * favours a side or a colour. The last two tests look up named points after a single analysis.
 */
#include <gtest/gtest.h>

#include <span>

#include "engine/analysis/analysis.h"
#include "engine/knowledge/knowledge_data.h"
#include "support/diagram.h"

namespace marlowin {
namespace {

using test::Diagram;

// Built by default and shared by the tests here, so the verdicts have to come from the position
// alone.
const KnowledgeData NoKnowledge;

// The group in question is Black's, and # is one of its stones.
struct EyeCase {
  const char* name;
  // Compared with the eye digit of the group's status, not with the whole status.
  int eyes;
  int keyPoint;  // On *.
  const char* diagram;
  // The tables here leave this at White, the group's opponent; the swapped run passes the other
  // colour.
  Colour mover = White;
};

std::string WithColoursSwapped(std::string diagram) {
  for (char& sign : diagram) {
    // Each sign is chosen from its old value, so X and O trade places in one pass: ". X O #"
    // becomes ". O X @". Dots and the * stay.
    sign = sign == 'X' ? 'O' : sign == 'O' ? 'X' : sign == '#' ? '@' : sign;
  }
  return diagram;
}

// The code that White gets where Black gets `code`.
int WhitesCode(int code) {
  for (const auto codeOf : {key::VitalPoint, key::EyeMaker, key::Sealing, key::DoubleEyeMaker,
                            key::ThreePointEye, key::FourPointEye}) {
    if (code == codeOf(Black)) return codeOf(White);
  }
  return code;
}

// Takes the diagram by value because the analysis writes its results into the state. The group is
// found through the last move, so the marked stone has to be the last one played.
void ExpectVerdict(Diagram diagram, int eyes, int keyPoint) {
  GameState& state = diagram.state;
  SCOPED_TRACE(test::Draw(state));
  AnalysePosition(state, NoKnowledge);
  EXPECT_EQ(EyeDigit(state.PointStatus[state.LastMove()]), eyes);
  // A case with a * and key::None is a claim too: the tempting point must stay without a code.
  EXPECT_EQ(state.KeyPoint[diagram['*']], keyPoint);
}

// Every case in every orientation, for either colour.
void ExpectVerdicts(std::span<const EyeCase> cases) {
  for (const auto& [name, eyes, keyPoint, text, mover] : cases) {
    SCOPED_TRACE(name);
    for (const Orientation orientation : AllOrientations) {
      ExpectVerdict(Diagram(text, mover, orientation), eyes, keyPoint);
      ExpectVerdict(Diagram(WithColoursSwapped(text), Other(mover), orientation), eyes,
                    WhitesCode(keyPoint));
    }
  }
}

// The diagonals decide whether a single point is an eye. For the second eye on the edge, both
// diagonals held gives two eyes, one lost gives one, and one still empty gives an eye and a half
// with the key on that diagonal. In the centre one lost diagonal is harmless, but two spoil the
// eye.
TEST(EyeValues, OnePoint) {
  const EyeCase cases[] = {
      {"two eyes", TwoEyes, key::None, R"(
          . X . X O .
          # X X X O .
          O O O O O .)"},
      {"a false eye on the edge", OneEye, key::None, R"(
          . X . X . O
          # X X O O O
          O O O O . .)"},
      {"the last diagonal on the edge decides", EyeAndAHalf, key::BlackEyeMaker, R"(
          . X . X X . O
          # X X * . . O
          O O O O O O O)"},
      {"one lost diagonal does no harm in the centre", OneEye, key::None, R"(
          . . . . . . .
          . O O O O O .
          . O X X O O .
          . O X . X O .
          . O # X X O .
          . O . . . O .
          . O O O O O .)"},
      {"two lost diagonals do", NoEye, key::None, R"(
          . . . . . . .
          . O O O O O O
          . O X X O O O
          . O # . X . O
          . O O X X . O
          . O O . . . O
          . O O O O O O)"},
  };
  ExpectVerdicts(cases);
}

// An end is closed where the opponent holds the diagonal beside it. One closed end costs half the
// eye, with the vital point where the throw-in would land; two closed ends cost all of it.
TEST(EyeValues, TwoPoints) {
  const EyeCase cases[] = {
      {"one eye", OneEye, key::None, R"(
          . . X . O
          # X X . O
          O O O O O)"},
      {"a closed end: a throw-in makes it false", HalfEye, key::BlackVitalPoint, R"(
          . * X X . O
          # X O O O O
          X X O . . .
          . . O . . .
          O O O . . .)"},
      {"two closed ends", NoEye, key::None, R"(
          O . X X . . X . O
          O O O O X # O O O
          . . . O . . O . .
          . . . O O O O . .)"},
  };
  ExpectVerdicts(cases);
}

// Three points in a row or a bend hang on the middle one: taken by the group it makes two eyes,
// taken by the opponent it leaves one. A closed end removes that choice, so no key point is
// expected.
TEST(EyeValues, ThreePoints) {
  const EyeCase cases[] = {
      {"straight three", EyeAndAHalf, key::BlackVitalPoint, R"(
          . * . X O
          # X X X O
          O O O O O)"},
      {"bent three", EyeAndAHalf, key::BlackVitalPoint, R"(
          * . X O
          . X X O
          # X X O
          O O O O)"},
      {"a closed end leaves one eye", OneEye, key::None, R"(
          . . . X X . O
          # X X O O O O
          O O O O . . .)"},
  };
  ExpectVerdicts(cases);
}

// With four points the shape decides. Straight and zigzag fours are two eyes already, the square
// is one whoever plays first, and the pyramid waits for its centre. The bent four in the corner
// depends on outside liberties: with none it is an eye and a half, with three it is two eyes. In
// the last case the * touches the group's stones on three sides and joins the weak end to the
// rest.
TEST(EyeValues, FourPoints) {
  const EyeCase cases[] = {
      {"straight four", TwoEyes, key::None, R"(
          . * . . X O
          # X X X X O
          O O O O O O)"},
      {"square four", OneEye, key::None, R"(
          . . X O
          . * X O
          # X X O
          O O O O)"},
      {"pyramid four", EyeAndAHalf, key::BlackVitalPoint, R"(
          . * . X O
          X . X X O
          # X X O O
          O O O O .)"},
      {"zigzag four", TwoEyes, key::None, R"(
          . * X X O
          X . . X O
          # X X X O
          O O O O O)"},
      {"bent four in the corner", EyeAndAHalf, key::BlackVitalPoint, R"(
          . * . X O
          . X X X O
          # X O O O
          O O O . .)"},
      {"the same with three outside liberties", TwoEyes, key::None, R"(
          . * . X . O
          . X X X . O
          # X . O O O
          O O O O . .)"},
      {"a weak end", EyeAndAHalf, key::BlackEyeMaker, R"(
          . . . . . . . . .
          O O O O O O O O O
          O X X X X X O O O
          O X . . . . X X .
          O # X X X X * X .
          O O O O O O O X .
          O O O O O O O O O)"},
  };
  ExpectVerdicts(cases);
}

// Bulky five, crossed five and rabbity six still have one vital point, while a straight five needs
// none. The block of six is two eyes on the side even without an outside liberty, but in the
// corner it needs them: none gives an eye and a half, two give two eyes.
TEST(EyeValues, FiveAndMorePoints) {
  const EyeCase cases[] = {
      {"straight five", TwoEyes, key::None, R"(
          . . * . . X O
          # X X X X X O
          O O O O O O O)"},
      {"bulky five", EyeAndAHalf, key::BlackVitalPoint, R"(
          . * . X O
          . . X X O
          # X X O O
          O O O O .)"},
      {"crossed five", EyeAndAHalf, key::BlackVitalPoint, R"(
          O X X . X X O
          O X . * . X O
          O X X . X X O
          O O # X X O O
          . O O O O O .)"},
      {"rabbity six", EyeAndAHalf, key::BlackVitalPoint, R"(
          . . X X O
          . * . X O
          X . X X O
          # X X O O
          O O O O .)"},
      {"block of six on the side", TwoEyes, key::None, R"(
          O X . * . X O
          O X . . . X O
          O # X X X X O
          O O O O O O O)"},
      {"block of six in the corner, without an outside liberty", EyeAndAHalf, key::BlackVitalPoint,
       R"(
          . . . X O
          . * . X O
          # X X X O
          O O O O O)"},
      {"the same with two outside liberties", TwoEyes, key::None, R"(
          . . . X . O
          . * . X . O
          # X X X O O
          O O O O O .)"},
      {"seven points", ManyEyes, key::None, R"(
          . . . . X O
          . * . X X O
          # X X X O O
          O O O O O .)"},
  };
  ExpectVerdicts(cases);
}

// Here opposing stones already lie inside the eye space. One or two of them still leave room for
// an eye, but three, a square four, a bulky five or a rabbity six leave one eye in all, since the
// opponent can play back inside after the capture. A straight four is too long for that and leaves
// two.
TEST(EyeValues, DeadStones) {
  const EyeCase cases[] = {
      {"one stone makes the second eye", TwoEyes, key::None, R"(
          . X O . X O
          # X X X X O
          O O O O O O)"},
      {"so do two", TwoEyes, key::None, R"(
          . X O O . X O
          # X X X X X O
          O O O O O O O)"},
      {"a stone on a false point does not", OneEye, key::None, R"(
          . X X . O X X . O
          # X X X X O O O O
          O O O O O O . . .)"},
      {"three stones leave one eye", OneEye, key::None, R"(
          O O O . X . . O
          # X X X X . . O
          O O O O O O O O)"},
      {"a straight four leaves two", TwoEyes, key::None, R"(
          O O O O . X . O
          # X X X X X . O
          O O O O O O O O)"},
      {"a square four leaves one", OneEye, key::None, R"(
          O O . X . O
          O O X X . O
          # X X . . O
          O O O O O O)"},
      {"a bulky five leaves one", OneEye, key::None, R"(
          O O O . X . O
          O O X X X . O
          # X X . . . O
          O O O O O O O)"},
      {"a rabbity six leaves one", OneEye, key::None, R"(
          O O X X . O
          O O O X . O
          . O X X . O
          # X X . . O
          O O O O O O)"},
  };
  ExpectVerdicts(cases);
}

// The opponent has already played inside. Compare the block of six on the side in the test of
// larger shapes: empty it is two eyes, but with one middle point taken it is one, and the other
// middle point becomes the sealing point.
TEST(EyeValues, ShapesWithAnOpposingStoneInside) {
  const EyeCase cases[] = {
      {"a stone on the 1-2 point", EyeAndAHalf, key::EyeCapture, R"(
          * O . X O
          . X X X O
          # X O O O
          O O O . .)"},
      {"two stones in a corner pocket", OneEye, key::None, R"(
          * O . X . O
          O X X X . O
          . X . . . O
          # X . O O O
          O O O O . .)"},
      {"a block of six with one middle point taken", OneEye, key::Sealing(Black), R"(
          O X . * . X O
          O X . O . X O
          O # X X X X O
          O O O O O O O)"},
  };
  ExpectVerdicts(cases);
}

// Returns the diagram rather than the state alone, because the tests still need it to turn names
// such as "A8" into points.
Diagram Analysed(std::string_view text) {
  Diagram diagram(text);
  AnalysePosition(diagram.state, NoKnowledge);
  return diagram;
}

TEST(EyeValues, ACuttingChainThatDiesJoinsTheGroupsRoundIt) {
  const Diagram diagram = Analysed(R"(
      . X . O . X . X O
      X X X O X X X X O
      . . X O X . . . O
      O O O X X O O O O
      . . O O O O . . .)");
  const auto& status = diagram.state.PointStatus;
  // A8 and H8 lie on either side of the three-stone cutting chain; an equal status is how the test
  // sees that they count as one group.
  EXPECT_EQ(status[diagram["A8"]], status[diagram["H8"]]);
  // The exact count does not matter here, so two eyes or more will do.
  EXPECT_GE(EyeDigit(status[diagram["A8"]]), TwoEyes);
}

TEST(EyeValues, ARaceOfOneEyeAgainstNoneIsJudgedSeki) {
  const Diagram diagram = Analysed(R"(
      . X . O O . X . .
      X X X O O . X . .
      . O O X X X X . .
      O O O . . . . . .)");
  // The whole status is compared, not just its eye digit, because the corner group's single eye is
  // not what is being tested.
  EXPECT_EQ(diagram.state.PointStatus[diagram["A8"]], Seki);
}

}  // namespace
}  // namespace marlowin
