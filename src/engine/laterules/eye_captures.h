#pragma once

#include "engine/laterules/served_groups.h"
#include "engine/shapes/anchor.h"

// Eyes that depend on a capture or a ko.

namespace marlowin::laterules {

void TakeKoForEye(const Anchor& anchor, ServedGroups& served);
void TakeKoBetweenEyes(const Anchor& anchor, ServedGroups& served);
void CaptureForEye(const Anchor& anchor, ServedGroups& served);

}  // namespace marlowin::laterules
