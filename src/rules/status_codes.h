#pragma once

#include "rules/colour.h"

// The codes of `PointStatus`. Rules compare them by range, so their order matters.

namespace marlowin {

// --- On an empty point: whose it is ---

inline constexpr int NoStatus = 0;
inline constexpr int FloodTemp = 2900;  // Only while a region is being flooded.
inline constexpr int NeutralRegion = 3000;
inline constexpr int WhiteSide = 3100;  // White's influence.
inline constexpr int BlackSide = 3200;
inline constexpr int OffBoardStatus = 3300;
inline constexpr int EndangeredEyePoint = 3800;         // A half eye, while it is being judged.
inline constexpr int EndangeredNeutralEyePoint = 3803;  // The same on a point that was neutral.
inline constexpr int EyeRegionTemp = 3900;              // An eye space, while it is being judged.
inline constexpr int WhiteTerritory = 4000;
inline constexpr int CancelledTerritory = 4500;  // Counts for neither side.
inline constexpr int BlackTerritory = 5000;
inline constexpr int LibertyMark = 9000;  // A liberty that both sides of a seki share.

constexpr int SideOf(Colour colour) { return colour == Black ? BlackSide : WhiteSide; }
constexpr int TerritoryOf(Colour colour) {
  return colour == Black ? BlackTerritory : WhiteTerritory;
}

// Territory or an eye, of either colour.
constexpr bool IsTerritory(int status) { return status > EyeRegionTemp; }

// --- On a stone: its group mark, id + 500 * enclosure level + eye digit ---

inline constexpr int GroupIdStep = 10;  // Ids are 10, 20, 30, ...
inline constexpr int EnclosureStep = 500;
inline constexpr int MaxEyeDigit = 8;

// A mark above one of these belongs to a group that is shut in on two, three or all four sides.
inline constexpr int HalfEnclosed = 2 * EnclosureStep;
inline constexpr int HemmedIn = 3 * EnclosureStep;
inline constexpr int Enclosed = 4 * EnclosureStep;

// Keeps the sign: the digit of a negative status is 0 or less.
constexpr int EyeDigit(int status) { return status % GroupIdStep; }

// The scale of eye digits and eye values.
inline constexpr int NoEye = 0;
inline constexpr int HalfEye = 1;  // One move makes or spoils it.
inline constexpr int OneEye = 2;
inline constexpr int EyeAndAHalf = 3;  // One eye, and a vital point decides the second.
inline constexpr int TwoEyes = 4;
inline constexpr int ManyEyes = 5;

// --- On a stone: verdicts written over the group mark. A dead group's mark is negated. ---

inline constexpr int Settled = 1;
inline constexpr int Seki = 5;
inline constexpr int CapturesBack = 6;  // Its snap-back partner is dead.

// What the chain tactics write on a chain that they have dealt with.
inline constexpr int AtariHandled = -1;
inline constexpr int UnderAttack = -2;  // Two liberties.
inline constexpr int GivenUp = -11;     // In atari.
inline constexpr int JudgedLost = -12;  // Two liberties.

inline constexpr int DeadLimit = -10;       // Below it: dead, for whatever reason.
inline constexpr int DeadGroupLimit = -15;  // Below it: dead for want of eyes.

constexpr bool IsHemmedIn(int status) { return status > HemmedIn; }
constexpr bool IsEnclosed(int status) { return status > Enclosed; }

// Neither dead nor marked by the tactics.
constexpr bool IsSound(int status) { return status > 0; }
// Sound, and not yet settled.
constexpr bool IsActive(int status) { return status > Settled; }
// Dead, or marked by the tactics.
constexpr bool IsTroubled(int status) { return status < 0; }
// Marked by the tactics: short of liberties.
constexpr bool IsWeak(int status) { return status < 0 && status > DeadGroupLimit; }
constexpr bool IsDead(int status) { return status < DeadLimit; }
constexpr bool IsDeadGroup(int status) { return status < DeadGroupLimit; }
// In no tactical trouble, though its group may be dead.
constexpr bool IsSteady(int status) { return IsSound(status) || IsDeadGroup(status); }

// --- `EyeRegionCode`: the owner and size of an eye space, on each of its points ---

inline constexpr int NoEyeRegion = 0;

constexpr int EyeRegionDescriptor(Colour owner, int size) { return owner * 1000 + size; }
constexpr Colour EyeRegionOwner(int code) { return static_cast<Colour>(code / 1000); }
constexpr int EyeRegionSize(int code) { return code % 1000; }

// --- `ChainRating`: for a group short of eyes, how far it is shut in plus its eye digit ---

inline constexpr int Unrated = 0;
inline constexpr int EnclosedRating = 10;
inline constexpr int HemmedInRating = 20;

}  // namespace marlowin
