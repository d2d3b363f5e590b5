/*
 * Each function tries its pattern in several orientations around the anchor and posts a move where
 * one fits, often a different point for defender and attacker.
 */
#pragma once

#include "engine/shapes/anchor.h"

// Rules for the cutting points round a two-liberty stone.

namespace marlowin::rules2to4 {

void CoverTwoShortChains(const Anchor& anchor);
void CaptureBeforeStoneRuns(const Anchor& anchor);
void CaptureBetweenShortChains(const Anchor& anchor);
// Posts nothing until MoveCount exceeds 5, nor for the attacker.
void ConnectPeepedTigersMouth(const Anchor& anchor);
void AtariFirstInCrosscut(const Anchor& anchor);
void GuardAgainstConnectAndDie(const Anchor& anchor);
void ConnectWhileLibertiesLast(const Anchor& anchor);
void GuardSqueezedDiagonal(const Anchor& anchor);
void LinkOnePointJump(const Anchor& anchor);

}  // namespace marlowin::rules2to4
