#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>

#include "engine/knowledge/file_formats.h"
#include "engine/knowledge/record_table.h"

namespace marlowin {

// The records of the knowledge files, ready for matching. A fresh one holds none.
class KnowledgeData {
 public:
  // Replaces the records of one file with those in `text`.
  void Read(knowledge::File file, std::istream& text);

  const knowledge::RecordTable& operator[](knowledge::File file) const {
    return tables_[static_cast<int>(file)];
  }

 private:
  std::array<knowledge::RecordTable, knowledge::FileFormats.size()> tables_{};
};

// A game between two people needs only the eye shapes.
enum class KnowledgeScope { EyeShapesOnly, AllFiles };

// Replaces what `knowledge` holds with the files in `dataDirectory`/myschool. A missing file is no
// error: it stays empty, and so do the later eye-shape files or the later move-pattern files.
void LoadKnowledgeFiles(KnowledgeData& knowledge, const std::filesystem::path& dataDirectory,
                        KnowledgeScope scope);

}  // namespace marlowin
