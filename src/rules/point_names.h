#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/geometry.h"

namespace marlowin {

// "A1" to "J9" without the I, A9 being the upper left; or "pass".
std::string PointName(Cell move);
std::optional<Cell> ParsePoint(std::string_view name);

}  // namespace marlowin
