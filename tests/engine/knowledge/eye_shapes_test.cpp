/*
 * Checks the two lookups that judge eyes from known shapes: one starts from a stone of a group,
 * the other from a list of points that form an eye space. Sources are compiled and loaded through
 * the fixtures, then matched against small boards, many of them in all orientations and with
 * either side to move. Besides the returned value the tests look at the marks that a match leaves
 * in the state, so the order of calls on one state matters.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "support/diagram.h"

namespace marlowin::test {
namespace {

// The corner and side sources draw the same shape. The corner one is fixed to its place by two
// edges and goes to a file of fixed shapes; the side one has only the top edge, and can match
// further along it.
const std::string CornerGroup = "== A\nvalue: 3\n+ - - - -\n| b o a . X\n| X X X X X\n| O ? ? ? ?";
const std::string SideGroup = "== A\nvalue: 3\n- - - -\nb o a . X\nX X X X X\nO ? ? ? ?";
// The capital 'A' is an empty point next to the eye space but no part of it, while the small 'b'
// lies inside. The space here therefore has four points: 'b' and the three stars.
const std::string CornerSpace = "== A\nvalue: 3\n+ - - - -\n| b * * * A\n| X X X X X\n| O ? ? ? ?";
const std::string SideSpace = "== A\nvalue: 3\n- - - -\nb * * * A\nX X X X X\nO ? ? ? ?";

CellList PointsNamed(const Diagram& position, std::string_view names) {
  CellList points;
  for (const char name : names) points.push_back(position[name]);
  return points;
}

Cell MarkedVitalPoint(const GameState& state) {
  // Gives NoPoint when no cell carries the mark, which the tests use to show that a shape set no
  // vital point.
  return FirstOf(BoardPoints,
                 [&](Cell cell) { return state.KeyPoint[cell] == key::ShapeVitalPoint; });
}

TEST(EyeShapes, GroupShapeGivesItsValueAndSettlesItsChains) {
  const struct {
    File file;
    std::string source;
    // The side board starts two columns in from the corner, so that the match depends on the
    // pattern sliding along the edge.
    const char* board;
  } kinds[] = {{File::Mekata1, CornerGroup, "b@acX / XXXXX / O"},
               {File::Mekata11, SideGroup, "..b@acX / ..XXXXX / ..O"}};
  for (const auto& [file, source, board] : kinds) {
    const KnowledgeData data = KnowledgeFrom(file, source);
    for (const Orientation orientation : AllOrientations) {
      for (const Colour mover : {Black, White}) {
        Diagram position(board, mover, orientation);
        GameState& state = position.state;
        const Cell wall = position["E8"];
        ASSERT_EQ(LookUpGroupEyeShape(state, data, wall), EyeAndAHalf) << Draw(state);
        // The vital point depends on who is to move: the living move 'b' for Black, who owns the
        // group, and the killing move 'a' for White.
        EXPECT_EQ(MarkedVitalPoint(state), position[mover == Black ? 'b' : 'a']);
        EXPECT_EQ(state.PatternSettled[state.ChainMap[wall]], OwnsKnownShape);
        EXPECT_EQ(state.PatternSettled[state.ChainMap[state.LastMove()]], InsideKnownShape);
        EXPECT_EQ(state.EyeRegionMark[position['c']], KnownShapePoint);
        // This repeats the lookup on the same state, whose chains the first match has settled. The
        // same call now finds nothing, so a shape cannot be counted twice.
        EXPECT_EQ(LookUpGroupEyeShape(state, data, wall), UnknownShape) << "the stone is spent";
      }
    }
  }
}

TEST(EyeShapes, GroupShapeBelongsToTheChainOfItsAnchorAndNeedsSupportedOpponents) {
  const KnowledgeData data = KnowledgeFrom(File::Mekata1, CornerGroup);
  Diagram position(".O..X / XXXXX / O / . / ....X");
  // The black stone on E5 is a chain of its own. The shape is on the board, but its anchor belongs
  // to another chain, so asking from E5 finds nothing.
  EXPECT_EQ(LookUpGroupEyeShape(position.state, data, At("E5")), UnknownShape);
  // A7 is the white stone that the pattern needs below the wall. With this mark on it the shape no
  // longer counts, although all its stones are in place.
  position.state.ScratchMap[At("A7")] = 1;
  EXPECT_EQ(LookUpGroupEyeShape(position.state, data, At("E8")), UnknownShape);
}

TEST(EyeShapes, FixedShapeComesBeforeAnchoredAndMayLackAVitalPoint) {
  KnowledgeData data = KnowledgeFrom(File::Mekata11, SideGroup);
  // Reading a second file leaves the first one loaded. Both shapes fit this board, and the result
  // tells them apart: value 2 from the fixed file is OneEye, while the anchored one would give
  // EyeAndAHalf.
  ReadNumbers(data, File::Mekata1,
              CompileSource(File::Mekata1, "== A\nvalue: 2\n+ -\n| . o\n| X X"));
  Diagram position(".O..X / XXXXX / O");
  EXPECT_EQ(LookUpGroupEyeShape(position.state, data, At("E8")), OneEye);
  EXPECT_EQ(MarkedVitalPoint(position.state), NoPoint);
}

TEST(EyeShapes, StrayVitalPointGivesTheValueWithoutMarks) {
  KnowledgeData data;
  ReadNumbers(data, File::Mekata1, "10000 1 1 1 4 220 0 242");  // A stone on A9; cell 110 is vital.
  Diagram position("X");
  // A9 is 242 in the file, so 220 is one column to the left and one line up, outside the board.
  // The value 4 still counts as TwoEyes, but nothing may be written to the judgement.
  EXPECT_EQ(LookUpGroupEyeShape(position.state, data, At("A9")), TwoEyes);
  EXPECT_TRUE(static_cast<Judgement>(position.state) == Judgement{});
}

TEST(EyeShapes, EyeSpaceGivesItsValueAndVitalPoint) {
  const struct {
    File file;
    std::string source;
    const char* board;
  } kinds[] = {{File::Mekata2, CornerSpace, "bcdea / XXXXX / O"},
               {File::Mekata12, SideSpace, "...bcdea / ...XXXXX / ...O"}};
  for (const auto& [file, source, board] : kinds) {
    const KnowledgeData data = KnowledgeFrom(file, source);
    for (const Orientation orientation : AllOrientations) {
      for (const Colour mover : {Black, White}) {
        Diagram position(board, mover, orientation);
        GameState& state = position.state;
        // The points are given out of board order, as the match must not depend on how the space
        // was collected. The point 'a' is left out because it is outside the space.
        const CellList space = PointsNamed(position, "dcbe");
        // This must come before MarkAllSound: the wall does not yet carry the id of the group
        // asked about, so the shape is refused.
        EXPECT_EQ(LookUpSpace(state, data, Black, space), UnknownShape) << "another group's wall";
        MarkAllSound(state);
        EXPECT_EQ(LookUpSpace(state, data, Black, space), EyeAndAHalf) << Draw(state);
        EXPECT_EQ(MarkedVitalPoint(state), position[mover == Black ? 'b' : 'a']);
        // With 'a' added the space has five points instead of four, and the same stones no longer
        // match.
        EXPECT_EQ(LookUpSpace(state, data, Black, PointsNamed(position, "abcde")), UnknownShape);
      }
    }
  }
}

TEST(EyeShapes, SecondSpaceOfAGroupDoesNotGetTheValueOfTheFirst) {
  for (const auto& [file, source] :
       {std::pair{File::Mekata2, CornerSpace}, std::pair{File::Mekata12, SideSpace}}) {
    const KnowledgeData data = KnowledgeFrom(file, source);
    // One black group has two spaces of four points each. The pattern fits the top one only, and
    // finding it on the board must not answer a question about the points 'efgh'.
    Diagram position("abcd. / XXXXXX / OXefgX / .XXXhX / ...XXX");
    MarkAllSound(position.state);
    EXPECT_EQ(LookUpSpace(position.state, data, Black, PointsNamed(position, "abcd")), EyeAndAHalf);
    EXPECT_EQ(LookUpSpace(position.state, data, Black, PointsNamed(position, "efgh")),
              UnknownShape);
  }
}

}  // namespace
}  // namespace marlowin::test
