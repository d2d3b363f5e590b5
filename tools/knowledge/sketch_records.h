#pragma once

#include <vector>

#include "engine/knowledge/record.h"
#include "knowledge/sketch.h"

namespace marlowin::knowledge {

// What a sketch means in a file of that format: one record, or two if it is for both sides. Throws
// `SourceError` if it does not suit the file or could never match.
std::vector<Record> RecordsOf(const Sketch& sketch, const FileFormat& format);

}  // namespace marlowin::knowledge
