#pragma once

#include "engine/analysis/eyes/eye_site.h"

// One judge for each size of eye space. It is given any point of the space, answers an eye value,
// and marks the point on which that value hangs.

namespace marlowin::eyes {

int JudgeOnePointEye(const EyeSite& eye);
int JudgeTwoPointEye(const EyeSite& start);
int JudgeThreePointEye(const EyeSite& start);
int JudgeFourPointEye(const EyeSite& start);
int JudgeFivePointEye(const EyeSite& start);
int JudgeSixPointEye(const EyeSite& start);

}  // namespace marlowin::eyes
