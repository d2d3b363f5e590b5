// marlowin-knowledge SOURCE_FOLDER OUTPUT_FOLDER
// Compiles the fifteen knowledge sources, and prints how full each file is.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "knowledge/compiler.h"
#include "knowledge/sketch.h"

namespace marlowin::knowledge {
namespace {

namespace fs = std::filesystem;

// Reports a failure itself and returns false, so the caller can go on with the next file. The
// output is opened after Compile has returned, so a mistake in the source leaves an earlier output
// file as it was.
bool CompileFile(const FileFormat& format, const fs::path& sourcePath, const fs::path& outputPath) {
  std::ifstream source(sourcePath);
  if (!source) {
    std::cerr << sourcePath.string() << ": error: cannot be read\n";
    return false;
  }
  try {
    const CompiledFile file = Compile(source, format);
    // The flush makes the stream write its buffer before it is tested. Without it, a write that
    // fails on closing would pass for a success.
    if (!(std::ofstream(outputPath) << file.text << std::flush)) {
      std::cerr << outputPath.string() << ": error: cannot be written\n";
      return false;
    }
    std::cout << "file=" << format.name << " records=" << file.recordCount
              << " numbers=" << file.numberCount << " limit=" << format.limit << '\n';
    return true;
  } catch (const SourceError& error) {
    std::cerr << sourcePath.string() << ':' << error.Line() << ": error: " << error.what() << '\n';
    return false;
  }
}

bool CompileFolder(const fs::path& sources, const fs::path& output) {
  std::error_code ignored;  // A folder that cannot be made shows when its files are written.
  fs::create_directories(output, ignored);

  bool isComplete = true;
  for (const FileFormat& format : FileFormats) {
    // The operator &= runs its right side even after a failure, so one run shows the mistakes of
    // all sources; && would stop at the first.
    isComplete &= CompileFile(format, (sources / format.name).replace_extension("txt"),
                              (output / format.name).replace_extension("dat"));
  }
  return isComplete;
}

}  // namespace
}  // namespace marlowin::knowledge

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: marlowin-knowledge SOURCE_FOLDER OUTPUT_FOLDER\n";
    return EXIT_FAILURE;
  }
  return marlowin::knowledge::CompileFolder(argv[1], argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
