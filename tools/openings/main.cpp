// marlowin-openings DATA_FOLDER POSITIONS > data/myschool/pattern1.txt
// Finds the opening lines by self-play, with the other knowledge files of DATA_FOLDER (build/bin).
// Each position takes some ten seconds of one core.

#include <cstdlib>
#include <iostream>
#include <sstream>

#include "book.h"
#include "source_writer.h"

int main(int argc, char** argv) {
  using namespace marlowin;

  int positions = 0;
  if (argc != 3 || !(std::istringstream(argv[2]) >> positions)) {
    std::cerr << "usage: marlowin-openings DATA_FOLDER POSITIONS\n";
    return EXIT_FAILURE;
  }
  KnowledgeData files;
  LoadKnowledgeFiles(files, argv[1], KnowledgeScope::AllFiles);
  std::istringstream noLines;
  files.Read(knowledge::File::Pattern1, noLines);

  openings::WriteSource(std::cout, openings::GrowBook(positions, files));
  return EXIT_SUCCESS;
}
