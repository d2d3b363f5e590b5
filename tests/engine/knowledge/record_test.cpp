#include "engine/knowledge/record.h"

#include <gtest/gtest.h>

#include <array>

namespace marlowin::knowledge {
namespace {

// The copies of a record come in a fixed order, which decides between the mirror answers of a
// symmetric position. A record that names its points turns with the board; one laid on an anchor
// turns about it, in another order, and its range turns with the board.

TEST(RecordCopies, FixedRecordTurnsWithTheBoard) {
  Record record;
  record.stones = {{CellAt(7, 6), Side::Own}, {CellAt(7, 6), Side::Opposing}};
  record.body = {Blank};
  record.frame = {.left = 6, .top = 6, .right = 8, .bottom = 7};
  const Cell images[] = {153, 133, 161, 301, 287, 307, 279, 139};
  const Rectangle frames[] = {{6, 6, 8, 7},     {6, 6, 7, 8},     {6, 13, 8, 14}, {13, 6, 14, 8},
                              {12, 13, 14, 14}, {13, 12, 14, 14}, {12, 6, 14, 7}, {6, 12, 7, 14}};

  const auto copies = SymmetricCopies(record, FormatOf(File::Pattern1));
  for (int copy = 0; copy < CopiesPerRecord; ++copy) {
    SCOPED_TRACE(copy);
    EXPECT_EQ(copies[copy].stones[0], (Stone{images[copy], Side::Own}));
    EXPECT_EQ(copies[copy].stones[1], (Stone{images[copy], Side::Opposing}));
    EXPECT_EQ(copies[copy].body[0], Blank);
    EXPECT_EQ(copies[copy].frame, frames[copy]);
  }
}

TEST(RecordCopies, AnchoredRecordTurnsAboutItsAnchor) {
  Record record;
  record.stones = {{0, Side::Own}, {20, Side::Opposing}};
  record.body = {1};
  record.empties = {Blank};
  record.VitalPointA = 20;
  record.anchorRange = {.left = 7, .top = 12, .right = 11, .bottom = 12};
  const Offset northEast[] = {20, -22, 22, -20, -20, -22, 22, 20};
  const Offset south[] = {1, 1, -1, -1, 21, 21, -21, -21};
  const Rectangle ranges[] = {{7, 12, 11, 12}, {9, 12, 13, 12}, {7, 8, 11, 8}, {9, 8, 13, 8},
                              {12, 7, 12, 11}, {12, 9, 12, 13}, {8, 7, 8, 11}, {8, 9, 8, 13}};

  const auto copies = SymmetricCopies(record, FormatOf(File::Mekata12));
  for (int copy = 0; copy < CopiesPerRecord; ++copy) {
    SCOPED_TRACE(copy);
    EXPECT_EQ(copies[copy].stones[0], (Stone{0, Side::Own}));
    EXPECT_EQ(copies[copy].stones[1], (Stone{northEast[copy], Side::Opposing}));
    EXPECT_EQ(copies[copy].body[0], south[copy]);
    EXPECT_EQ(copies[copy].empties[0], Blank);
    EXPECT_EQ(copies[copy].VitalPointA, northEast[copy]);
    EXPECT_EQ(copies[copy].anchorRange, ranges[copy]);
  }
}

}  // namespace
}  // namespace marlowin::knowledge
