/*
 * Parses a whole source, turns each diagram into its records and writes each record as one line of
 * text, the separator first.
 */
#include "knowledge/compiler.h"

#include "engine/knowledge/record_reader.h"
#include "knowledge/record_writer.h"
#include "knowledge/sketch_records.h"

namespace marlowin::knowledge {

CompiledFile Compile(std::istream& source, const FileFormat& format) {
  CompiledFile file;
  for (const Sketch& sketch : ParseSketches(source)) {
    for (const Record& record : RecordsOf(sketch, format)) {
      file.text += std::to_string(RecordSeparator);
      for (const int number : NumbersOf(record, format)) {
        file.text.append(" ").append(std::to_string(number));
        // The separator is left out of this count.
        ++file.numberCount;
      }
      file.text += '\n';
      ++file.recordCount;
    }
    // Tested after each diagram, so the error names the one that crosses the limit; reaching it
    // exactly is allowed.
    if (file.numberCount > format.limit) {
      throw SourceError(sketch.line, "this record takes the file over its limit of " +
                                         std::to_string(format.limit) + " numbers");
    }
  }
  return file;
}

}  // namespace marlowin::knowledge
