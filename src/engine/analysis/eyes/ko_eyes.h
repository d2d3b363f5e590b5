#pragma once

#include "engine/analysis/eyes/eye_site.h"

// Eyes that hang on taking a single stone first.

namespace marlowin::eyes {

// Taking a ko stone makes an eye, and threatens a chain behind the ko that would make another.
void CreditKoStoneEyes(GameState& state);

// The lone stone in atari shares its last liberty with a stone of the side that would take it.
// `stone` is seen by that side.
void CreditAtariStoneEye(const EyeSite& stone);

}  // namespace marlowin::eyes
