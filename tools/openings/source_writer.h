#pragma once

#include <iosfwd>

#include "book.h"

namespace marlowin::openings {

// Writes the book as diagrams for the knowledge compiler, the shorter openings first.
void WriteSource(std::ostream& out, const Book& book);

}  // namespace marlowin::openings
