/*
 * Feeds short pattern sources to the knowledge compiler and compares the exact numbers it writes,
 * or the line and text of the error it raises. One test then fills a file to its limit and reads
 * it back through the loader, so that compiler and loader are held to the same count. Sources are
 * written as the compiler sees them, title line first, because the expected line numbers count
 * from there.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "knowledge/sketch.h"

namespace marlowin::test {
namespace {

// The numbers were worked out by hand, so that writer and reader cannot share a mistake.
TEST(KnowledgeCompiler, WritesEachKindOfRecord) {
  // With 'sides: both' one source yields two records. In the second the colours are swapped and
  // move 1 has become a stone that must already be there, so its stone count is 3 instead of 2 and
  // the answer is move 2.
  const struct {
    File file;
    const char* source;
    const char* numbers;
  } cases[] = {
      {File::Pattern2, "== A\nsides: both\n+ - -\n| ? ? ?\n| X 1 ? // Note: free text.\n| O 2 ?",
       "10000 11 12 12 13 4 2 243 1294 264 265\n10000 11 12 12 13 4 3 1293 244 1314 265\n"},
      {File::Yonsumi1, "== A\nX 1 |\n? . |\n- - +", "10000 3 1 2 396 417 418\n"},
      {File::Yose1, "== A\ncolumns: 2-6\n- -\n1 .\nX @", "10000 4 2 3 2 -348 -21 -22 -1\n"},
      {File::Midway0, "== A\nlowest line: 3\nX O\n. 1", "10000 4 2 3 3 374 1071 22 1\n"},
      {File::Midway0, "== A\n| 1 X", "10000 2 1 2 2 271 -21\n"},
      {File::Mekata1, "== A\nvalue: 3\n+ -\n| o a\n| X #", "10000 4 2 3 3 263 0 264 243 242 263\n"},
      {File::Mekata12, "== A\nvalue: 2\nX ? ? ? ?\n* a * * B\n- -",
       "10000 6 1 5 2 22 85 1 417 1 22 43 64 85\n"},
  };
  for (const auto& [file, source, numbers] : cases) {
    EXPECT_EQ(CompileSource(file, source), numbers) << source;
  }
}

std::string ErrorOf(File file, const std::string& source) {
  try {
    // A source that compiles by mistake returns its numbers, so the failed comparison shows what
    // was written instead of an error.
    return "compiled to " + CompileSource(file, source);
  } catch (const knowledge::SourceError& error) {
    return std::to_string(error.Line()) + ": " + error.what();
  }
}

TEST(KnowledgeCompiler, NamesTheLineAndTheReason) {
  // Faults in a single row or setting carry that line's number, while faults of the record as a
  // whole carry the line of its title. With 'columns: 8-9' the X would stand on column 8 at least,
  // which puts the move two columns on, at 10, off the board.
  const struct {
    File file;
    const char* source;
    const char* error;
  } cases[] = {
      {File::Midway0, "// Title?\nX 1", "2: a record starts with '== title'"},
      {File::Midway0, "== A\n== B\nX 1", "1: the record has no diagram"},
      {File::Midway0, "== A\nX 1\n. Z", "3: unknown sign 'Z'"},
      {File::Midway0, "== A\nX 1\n.", "3: this row is not as long as the first"},
      {File::Midway0, "== A\nX 1 . . . . . . . .", "2: the diagram is larger than the board"},
      {File::Midway0, "== A\ncolumn: 3\nX 1", "2: unknown setting 'column'"},
      {File::Midway0, "== A\ncolumns: 5-3\nX 1", "2: '3' is not a number from 5 to 9"},
      {File::Midway0, "== A\nX 1 3", "2: move 2 is missing"},
      {File::Midway0, "== A\nX 1\n. 1", "3: move 1 is drawn twice"},
      {File::Midway0, "== A\n# 1\n@ .", "3: a second anchor"},
      {File::Midway0, "== A\n. 1", "1: there is no stone to anchor the pattern on"},
      {File::Midway0, "== A\nX 1 *", "2: '*' has no meaning in this file"},
      {File::Midway0, "== A\nsides: both\nX 1", "1: the other side has no move"},
      {File::Midway0, "== A\ncolumns: 8-9\nX . 1",
       "1: the record can never be placed on the board"},
      {File::Yose1, "== A\nX 1", "1: draw the edge above or below the diagram"},
      {File::Yose1, "== A\n- -\n| X 1 |", "1: opposite edges need nine lines between them"},
      {File::Yonsumi1, "== A\n| X 1", "1: draw the edges that fix the diagram's place"},
      {File::Pattern1, "== A\n+ -\n| X .\n| ? 1", "4: '?' cannot stand inside the frame"},
      {File::Mekata11, "== A\n- -\nX o", "1: an eye shape needs a 'value'"},
      {File::Mekata11, "== A\nvalue: 3\n- -\nX b", "1: a living move 'b' needs a killing move 'a'"},
      {File::Mekata12, "== A\nvalue: 3\n- -\nX * * *", "1: an eye space needs 4 to 12 points"},
      {File::Mekata12, "== A\nvalue: 3\n- -\n* * X * *", "1: the eye space is not connected"},
  };
  for (const auto& [file, source, error] : cases) EXPECT_EQ(ErrorOf(file, source), error);
}

TEST(KnowledgeCompiler, FillsAFileExactlyAsFarAsTheLoaderReads) {
  std::string source;
  for (int record = 0; record < 333; ++record) source += "== Six numbers\n- -\nX 1\n";
  EXPECT_EQ(CountRecords(KnowledgeFrom(File::Yose1, source), File::Yose1), 333);
  EXPECT_EQ(ErrorOf(File::Yose1, source + "== One more\n- -\nX 1\n"),
            "1000: this record takes the file over its limit of 1998 numbers");
}

}  // namespace
}  // namespace marlowin::test
