/*
 * Shared helpers that take knowledge from source text to a loaded table and then ask it questions.
 * A source is compiled to numbers, the numbers are read into a KnowledgeData, and the lookups run
 * on a game state whose stones have been given a group status by hand. Tests can also enter
 * halfway, with numbers written out directly.
 */
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/knowledge/eye_shapes.h"
#include "engine/knowledge/move_patterns.h"
#include "knowledge/compiler.h"
#include "rules/walks.h"

namespace marlowin::test {

using knowledge::File;

// A positive status stands for a live group, and tests use its negative for a dead one.
inline constexpr int SoundGroup = GroupIdStep;

// Replaces the records of this one file and leaves the other files in the data as they were, so
// several can be loaded in turn.
inline void ReadNumbers(KnowledgeData& data, File file, const std::string& numbers) {
  std::istringstream text(numbers);
  data.Read(file, text);
}

inline std::string CompileSource(File file, const std::string& source) {
  std::istringstream text(source);
  return Compile(text, FormatOf(file)).text;
}

inline KnowledgeData KnowledgeFrom(File file, const std::string& source) {
  KnowledgeData data;
  ReadNumbers(data, file, CompileSource(file, source));
  return data;
}

inline int CountRecords(const KnowledgeData& data, File file) {
  // The loader keeps several copies of a record for its orientations, so the copy count is divided
  // to get back to records.
  return data[file].CopyCount() / knowledge::CopiesPerRecord;
}

// In place of the analysis.
inline void MarkAllSound(GameState& state) {
  for (const Cell stone : StonesNewestFirst(state)) state.PointStatus[stone] = SoundGroup;
}

inline int LookUpSpace(GameState& state, const KnowledgeData& data, Colour owner,
                       const CellList& space) {
  // The lookup expects the space to be marked for its owner already. The marks stay in the state
  // afterwards.
  for (const Cell point : space) state.EyeRegionMark[point] = owner;
  return LookUpEyeSpaceShape(state, data, owner, SoundGroup, space);
}

// Asks the finder of a move-pattern file.
inline Cell FindMove(GameState& state, const KnowledgeData& data, File file) {
  switch (file) {
    case File::Pattern1:
      return FindPattern1Move(state, data);
    case File::Pattern2:
      return FindPattern2Move(state, data);
    case File::Yonsumi1:
      return FindYonsumi1Move(state, data);
    case File::Yonhen0:
      return FindYonhen0Move(state, data);
    case File::Midway0:
      return FindMidway0Move(state, data);
    case File::Midway2:
      return FindMidway2Move(state, data);
    case File::Midway3:
      return FindFloatingPatternMove(state, data, FloatingFile::Midway3);
    case File::Midway4:
      return FindFloatingPatternMove(state, data, FloatingFile::Midway4);
    case File::Midway1:
      return FindEdgePatternMove(state, data, EdgeFile::Midway1);
    case File::Yose1:
      return FindEdgePatternMove(state, data, EdgeFile::Yose1);
    case File::Yose2:
      return FindEdgePatternMove(state, data, EdgeFile::Yose2);
    // An eye-shape file has no move finder. Throwing makes such a call fail at once instead of
    // looking like a pattern without an answer.
    default:
      throw std::invalid_argument("not a move-pattern file");
  }
}

}  // namespace marlowin::test
