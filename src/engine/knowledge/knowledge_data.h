#pragma once

#include <filesystem>

namespace marlowin {

// The records of the knowledge files, ready for matching. A fresh one holds none.
class KnowledgeData {
 public:
  KnowledgeData() {}
};

// A game between two people needs only the eye shapes.
enum class KnowledgeScope { EyeShapesOnly, AllFiles };

// Replaces what `knowledge` holds with the files in `dataDirectory`/myschool. A missing file is no
// error: it stays empty, and so do the later eye-shape files or the later move-pattern files.
void LoadKnowledgeFiles(KnowledgeData& knowledge, const std::filesystem::path& dataDirectory,
                        KnowledgeScope scope);

}  // namespace marlowin
