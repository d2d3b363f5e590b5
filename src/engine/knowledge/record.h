#pragma once

#include <array>
#include <vector>

#include "engine/knowledge/file_formats.h"
#include "rules/colour.h"
#include "rules/geometry.h"

namespace marlowin::knowledge {

// "Own" is the side to move in a move pattern, and the owner of an eye shape.
enum class Side { Own, Opposing };

constexpr Side Opposite(Side side) { return side == Side::Own ? Side::Opposing : Side::Own; }
constexpr Colour ColourOf(Side side, Colour own) { return side == Side::Own ? own : Other(own); }

// Who plays the move at `index` of a sequence.
constexpr Side PlayerOf(int index) { return index % 2 == 0 ? Side::Own : Side::Opposing; }

// A record names a point by its distance from an origin: the anchor stone if it has one, and
// otherwise cell 0, so that the offset is the cell itself.
using Offset = int;

inline constexpr Cell FixedOrigin = 0;

// No move, or no vital point. Taken as a point it is the origin, which is never empty.
inline constexpr Offset Blank = 0;

struct Stone {
  Offset point;
  Side side;

  bool operator==(const Stone&) const = default;
};

// Grid coordinates, both ends included.
struct Rectangle {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;

  CellList Points() const;  // It must lie on the board.
  bool operator==(const Rectangle&) const = default;
};

// One move pattern or eye shape, in one orientation.
struct Record {
  std::vector<Stone> stones;    // If there is an anchor, it comes first.
  std::vector<Offset> body;     // The moves of a pattern, or the inside of an eye shape.
  std::vector<Offset> empties;  // Further points that must be empty.

  Rectangle frame;        // No other stone may stand in it.
  Rectangle anchorRange;  // Where the anchor may stand.

  int ShapeValue = 0;
  Offset VitalPointA = Blank;  // The move that kills...
  Offset VitalPointB = Blank;  // ...and the move that lives, if that is another.

  bool operator==(const Record&) const = default;
};

inline constexpr int CopiesPerRecord = 8;

// The record itself and its seven images, in the order in which they are tried.
std::array<Record, CopiesPerRecord> SymmetricCopies(const Record& record, const FileFormat& format);

// The points of its range on which an anchored record can be laid without leaving the board.
CellList AnchorPoints(const Record& record);

}  // namespace marlowin::knowledge
