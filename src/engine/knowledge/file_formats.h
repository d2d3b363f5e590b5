#pragma once

#include <array>
#include <string_view>

// The fifteen knowledge files. data/myschool/README.md tells what each is for.

namespace marlowin::knowledge {

enum class Topic {
  Moves,       // Stones, and the sequence that follows.
  GroupShape,  // A group with opposing stones inside it.
  EyeSpace,    // An empty space and its wall.
};

// Where a record applies, besides being turned and mirrored with the board.
enum class Placement {
  Framed,    // On the points that it names, with no other stone in a rectangle.
  Fixed,     // On the points that it names.
  Edge,      // Round an anchor stone that may slide along its line.
  Floating,  // Round an anchor stone that may stand anywhere in a rectangle.
};

// In the order in which they are read.
enum class File {
  Mekata1,
  Mekata2,
  Mekata11,
  Mekata12,
  Midway0,
  Midway2,
  Midway3,
  Midway4,
  Yonhen0,
  Midway1,
  Yose1,
  Yose2,
  Yonsumi1,
  Pattern1,
  Pattern2,
};

struct FileFormat {
  File file;
  std::string_view name;  // Without the extension.
  Topic topic;
  Placement placement;
  int limit;  // How many numbers it may hold, not counting the separators.

  constexpr bool IsEyeShape() const { return topic != Topic::Moves; }
  constexpr bool IsAnchored() const {
    return placement == Placement::Edge || placement == Placement::Floating;
  }
};

// clang-format off
inline constexpr auto FileFormats = std::to_array<FileFormat>({
    {File::Mekata1,  "mekata1",  Topic::GroupShape, Placement::Fixed,     1998},
    {File::Mekata2,  "mekata2",  Topic::EyeSpace,   Placement::Fixed,     4998},
    {File::Mekata11, "mekata11", Topic::GroupShape, Placement::Edge,      1998},
    {File::Mekata12, "mekata12", Topic::EyeSpace,   Placement::Edge,      5998},
    {File::Midway0,  "midway0",  Topic::Moves,      Placement::Floating,  7998},
    {File::Midway2,  "midway2",  Topic::Moves,      Placement::Floating,  9998},
    {File::Midway3,  "midway3",  Topic::Moves,      Placement::Floating,  3998},
    {File::Midway4,  "midway4",  Topic::Moves,      Placement::Floating,  1598},
    {File::Yonhen0,  "yonhen0",  Topic::Moves,      Placement::Edge,     14998},
    {File::Midway1,  "midway1",  Topic::Moves,      Placement::Edge,      4998},
    {File::Yose1,    "yose1",    Topic::Moves,      Placement::Edge,      1998},
    {File::Yose2,    "yose2",    Topic::Moves,      Placement::Edge,      1998},
    {File::Yonsumi1, "yonsumi1", Topic::Moves,      Placement::Fixed,     5998},
    {File::Pattern1, "pattern1", Topic::Moves,      Placement::Framed,   14998},
    {File::Pattern2, "pattern2", Topic::Moves,      Placement::Framed,    1498},
});
// clang-format on

constexpr const FileFormat& FormatOf(File file) { return FileFormats[static_cast<int>(file)]; }

}  // namespace marlowin::knowledge
