#pragma once

namespace marlowin {

// Whether a command acts, and whether its controls are offered, follows from the phase.
//
//   Idle -> Playing -> Over -> Marking -> Counted -> Idle, or back to Over
enum class Phase {
  Idle,
  Playing,
  Thinking,  // The computer is choosing, and the record may hold its trial stones.
  Judging,   // Play waits while the position judgement is shown.
  Over,
  JudgingEnd,  // The judgement of the final position is shown.
  Marking,     // The players take the dead stones off.
  Counted,
};

constexpr bool IsInPlay(Phase phase) {
  return phase == Phase::Playing || phase == Phase::Thinking || phase == Phase::Judging;
}

constexpr bool IsAfterPlay(Phase phase) { return phase != Phase::Idle && !IsInPlay(phase); }

constexpr bool ShowsJudgement(Phase phase) {
  return phase == Phase::Judging || phase == Phase::JudgingEnd;
}

// The board follows the mouse and the keys.
constexpr bool TakesPoints(Phase phase) {
  return phase == Phase::Playing || phase == Phase::Marking;
}

}  // namespace marlowin
