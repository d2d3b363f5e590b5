#pragma once

#include <vector>

#include "engine/knowledge/record.h"

namespace marlowin::knowledge {

// The numbers that stand for a record in a knowledge file, without the separator.
std::vector<int> NumbersOf(const Record& record, const FileFormat& format);

}  // namespace marlowin::knowledge
