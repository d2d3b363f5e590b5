#pragma once

#include "engine/shapes/anchor.h"

// How a stone on the first line goes on: by crawling, jumping or turning up.

namespace marlowin::firsthit {

Cell JumpAlongEdge(const Anchor& anchor);
Cell RunTowardsTerritory(const Anchor& anchor);
Cell HaneUpFromEdge(const Anchor& anchor);
Cell AdvanceOrBlockAlongEdge(const Anchor& anchor);
Cell JumpUnderShortChain(const Anchor& anchor);
Cell CrawlAlongEdge(const Anchor& anchor);

}  // namespace marlowin::firsthit
