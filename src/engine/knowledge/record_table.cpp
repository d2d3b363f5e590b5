/*
 * Prepares the records of a file for a quick search. The constructor makes eight copies of each
 * record and an outline of each copy, which says from where the copy is seen and what must stand
 * round that point, and builds the sieve from the outlines. A copy that the sieve drops is never
 * tested, so a demand that is too strict loses matches, while a missing one only costs time.
 */
#include "engine/knowledge/record_table.h"

#include <algorithm>
#include <utility>

#include "rules/walks.h"

namespace marlowin::knowledge {
namespace {

// How many points the sieve looks at round each of many stones.
constexpr int PointsNearStone = 24;

constexpr unsigned StoneOf(Side side) { return side == Side::Own ? OwnStone : OpposingStone; }

// A move may have been played or not; but the mover's last is the answer at the latest.
void DemandSequence(const Record& record, Outline& outline) {
  const int length = static_cast<int>(record.body.size());
  // Of four moves, indices 0 to 3, this is 2: the first two points may be empty or hold their
  // player's stone, the last two must be empty. Of five moves it is 4.
  const int lastOwnMove = (length - 1) / 2 * 2;
  for (int index = 0; index < length; ++index) {
    if (record.body[index] == Blank) continue;
    const unsigned played = index < lastOwnMove ? StoneOf(PlayerOf(index)) : 0;
    outline.demands.push_back({record.body[index], NoStone | played});
  }
}

void DemandClearFrame(const Record& record, Outline& outline) {
  for (const Cell point : record.frame.Points()) {
    if (NoneOf(record.stones, [&](Stone stone) { return stone.point == point; }) &&
        std::ranges::count(record.body, point) == 0) {
      outline.demands.push_back({point, NoStone});
    }
  }
}

// `NoPoint` for an eye shape that lacks what it would be seen from.
Cell FixedViewpoint(const Record& record, Topic topic) {
  switch (topic) {
    case Topic::GroupShape:
      return record.stones.empty() ? NoPoint : record.stones.front().point;
    case Topic::EyeSpace:
      // Taken anew for each copy, since a turn can make another cell the lowest.
      return record.body.empty() ? NoPoint : std::ranges::min(record.body);
    case Topic::Moves:
      break;
  }
  return CentrePoint;
}

Outline OutlineOf(const Record& record, const FileFormat& format) {
  Outline outline;
  for (const auto [point, side] : record.stones) outline.demands.push_back({point, StoneOf(side)});
  for (const Offset point : record.empties) outline.demands.push_back({point, NoStone});

  if (format.IsEyeShape()) {
    // The inside of a group shape is filled with opposing stones, that of an eye space is empty.
    const unsigned inside = format.topic == Topic::GroupShape ? OpposingStone : NoStone;
    for (const Offset point : record.body) outline.demands.push_back({point, inside});
  } else if (format.placement == Placement::Framed) {
    DemandClearFrame(record, outline);
  } else {
    DemandSequence(record, outline);
  }

  if (format.IsAnchored()) {
    outline.viewpoints = AnchorPoints(record);
  } else if (const Cell viewpoint = FixedViewpoint(record, format.topic); IsOnBoard(viewpoint)) {
    outline.viewpoints.push_back(viewpoint);
    // Fixed points are cells until here. Anchored ones are offsets from their viewpoint already.
    for (Outline::Demand& demand : outline.demands) demand.offset -= viewpoint;
  }
  return outline;
}

}  // namespace

RecordTable::RecordTable(std::span<const Record> records, const FileFormat& format)
    : isAnchored_(format.IsAnchored()) {
  std::vector<Outline> outlines;
  for (const Record& record : records) {
    for (Record& copy : SymmetricCopies(record, format)) {
      // Outlines and copies must stay in step, as the sieve answers with an index into `copies_`.
      // Copy 19 is orientation 3 of record 2, both counted from 0. The outline comes first because
      // the move empties the copy.
      outlines.push_back(OutlineOf(copy, format));
      copies_.push_back(std::move(copy));
    }
  }
  // Fixed move patterns share the centre as their viewpoint, which therefore tells none of them
  // apart, so the sieve may look at more points.
  const bool seesWholeBoard = !format.IsAnchored() && !format.IsEyeShape();
  sieve_ = Sieve(outlines, seesWholeBoard ? PointCount : PointsNearStone);
}

}  // namespace marlowin::knowledge
