#pragma once

#include <chrono>

namespace marlowin::platform {

// Blocks the caller and the user's input, which is delivered afterwards. Painting, sounds and
// timers go on.
void Pause(std::chrono::milliseconds duration);

// Handles whatever is waiting, the user's input included.
void RunPendingEvents();

}  // namespace marlowin::platform
