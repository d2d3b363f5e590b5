#pragma once

#include <iosfwd>
#include <string>

#include "engine/knowledge/file_formats.h"

namespace marlowin::knowledge {

struct CompiledFile {
  std::string text;  // One record to a line.
  int recordCount = 0;
  int numberCount = 0;  // What counts towards the limit.
};

// Turns a source of diagrams into a knowledge file. Throws `SourceError`.
CompiledFile Compile(std::istream& source, const FileFormat& format);

}  // namespace marlowin::knowledge
