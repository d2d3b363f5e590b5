#pragma once

namespace marlowin {

// `ChainMap` holds a chain's number on its stones, and on an empty point one of these marks. They
// speak of the side to move. Rules compare them by range, so their order matters.
inline constexpr int NoMark = 0;
inline constexpr int CaptureBackTrap = 430;  // The last liberty of a chain in a snap-back.
inline constexpr int KoBan = 600;            // The ko may not be retaken yet.
inline constexpr int SelfAtariPoint = 1497;  // A stone here would be in atari and take nothing.
inline constexpr int RejectedMove = 1498;    // The look-ahead found a pass better than this point.
inline constexpr int EyePoint = 1500;        // An eye of the mover's own.
inline constexpr int IllegalPoint = 1501;    // Suicide.

constexpr bool ForbidsPlay(int mark) { return mark == KoBan || mark == IllegalPoint; }

}  // namespace marlowin
