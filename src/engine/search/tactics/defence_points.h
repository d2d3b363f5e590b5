#pragma once

#include "engine/shapes/anchor.h"

// Ways to defend a chain of two liberties other than by extending. `atari` is the liberty from
// which the attacker would start, and `escape` the other. A finder may answer `NoPoint`.

namespace marlowin::tactics {

struct LadderBreaker {
  Cell point = NoPoint;
  bool isReserve = false;  // Its victim is dead anyway, so it serves only for want of better.
};

// The capture of one of the group's attackers, after which the ladder no longer works.
LadderBreaker FindLadderBreakingCapture(const Anchor& chain, Cell atari, Cell escape);

// A move that takes a liberty from a three-liberty attacker next to `escape`.
Cell FindShorteningPoint(const Point& escape);

// The extension of another two-liberty chain that shares the liberty `escape`.
Cell FindNeighbourChainExtension(const Point& chain, const Point& escape);

// A jump beyond the liberty that leans on an attacker of two liberties.
Cell FindExtensionBesideWeakStone(const Point& liberty);

// A move that joins `strong`, a stronger chain of the same group, to a further one.
Cell FindConnectionFromStrongNeighbour(const Point& strong);

// The attacker holds both points beside the way from the chain to its liberty.
bool IsLibertyFlankedByAttacker(const Point& chain, const Point& liberty);

// Extending here gains liberties, joins nothing else and takes one from a short attacker.
bool IsCounterThreatExtension(const Point& liberty);

// The two liberties are neighbours on a stretch of the second line where no help waits.
bool AreLibertiesOnOpenSecondLine(const Point& first, const Point& second);

// An attacker that the tactics have just found a way to catch.
constexpr bool IsMarkedAttacker(const Point& stone) {
  return stone.IsOther() && (stone.Status() == UnderAttack || stone.Status() == JudgedLost);
}

// An eye that will have to be filled sooner or later: no attacker that makes it false is in danger.
bool IsLastingFalseEye(const Point& point);

}  // namespace marlowin::tactics
