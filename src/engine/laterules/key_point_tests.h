#pragma once

#include "engine/reading/shape.h"

// Tests for the finders of nearby.h, which pick out a key point that the analysis has marked.

namespace marlowin::laterules {

constexpr auto HasKey(int code) {
  return [code](const Point& point) { return point.KeyPoint() == code; };
}

constexpr auto IsFreeKey(int code) {
  return [code](const Point& point) { return point.KeyPoint() == code && point.IsFree(); };
}

}  // namespace marlowin::laterules
