/*
 * Fills the record tables from .dat files, in one pass over the format list for the eye shapes
 * and, if the scope asks for it, a second for the move files; each file's format steers its
 * parsing.
 */
#include "engine/knowledge/knowledge_data.h"

#include <fstream>

#include "engine/knowledge/record_reader.h"

namespace marlowin {
namespace {

using knowledge::FileFormat;

// Stops at the first file that cannot be opened.
template <class IsWanted>
void LoadFiles(KnowledgeData& knowledge, const std::filesystem::path& folder, IsWanted isWanted) {
  for (const FileFormat& format : knowledge::FileFormats) {
    if (!isWanted(format)) continue;
    std::ifstream text((folder / format.name).replace_extension("dat"));
    // Ends this pass only; the pass for the move files still runs after a gap among the eye
    // shapes.
    if (!text) return;
    knowledge.Read(format.file, text);
  }
}

}  // namespace

void KnowledgeData::Read(knowledge::File file, std::istream& text) {
  const FileFormat& format = FormatOf(file);
  tables_[static_cast<int>(file)] = knowledge::RecordTable(ReadRecords(text, format), format);
}

void LoadKnowledgeFiles(KnowledgeData& knowledge, const std::filesystem::path& dataDirectory,
                        KnowledgeScope scope) {
  // Emptied first, so that a file which is not reached keeps no records from an earlier load.
  knowledge = {};
  const std::filesystem::path folder = dataDirectory / "myschool";
  LoadFiles(knowledge, folder, [](const FileFormat& format) { return format.IsEyeShape(); });
  if (scope == KnowledgeScope::AllFiles) {
    LoadFiles(knowledge, folder, [](const FileFormat& format) { return !format.IsEyeShape(); });
  }
}

}  // namespace marlowin
