#pragma once

#include "engine/knowledge/knowledge_data.h"

namespace marlowin::test {

// The knowledge files as the build has compiled them.
inline const KnowledgeData& BuiltKnowledge() {
  static const KnowledgeData built = [] {
    KnowledgeData loaded;
    LoadKnowledgeFiles(loaded, MARLOWIN_DATA_DIR, KnowledgeScope::AllFiles);
    return loaded;
  }();
  return built;
}

}  // namespace marlowin::test
