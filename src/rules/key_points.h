#pragma once

#include "rules/colour.h"

// The codes of `KeyPoint`: what the analysis has to say about a point to those who propose moves.

namespace marlowin::key {

inline constexpr int None = 0;

// The border of a side's influence.
inline constexpr int BlackSideMark = 1;
inline constexpr int WhiteSideMark = 2;
inline constexpr int SharedSideMark = 3;
inline constexpr int InfluenceEdge = 15;  // Beside a one-point jump.
inline constexpr int OpponentGap = 45;    // A gap of the side that is not to move.
constexpr int SideMark(Colour colour) { return colour == Black ? BlackSideMark : WhiteSideMark; }

// Where a group can get out, or join another.
inline constexpr int BlackOpening = 8;
inline constexpr int WhiteOpening = 9;
inline constexpr int SharedOpening = 10;  // Also a weak group's second-line extension.
inline constexpr int ConnectionBase = 70;
inline constexpr int SharedConnection = 77;
constexpr int Opening(Colour colour) { return colour == Black ? BlackOpening : WhiteOpening; }
constexpr int Connection(Colour colour) { return ConnectionBase + colour; }
constexpr bool IsConnection(int code) { return code / 10 == ConnectionBase / 10; }

// Where an eye is made or spoilt.
inline constexpr int EyeSpoiler = 4;        // On the first line, beside the group.
inline constexpr int HalfEyePush = 11;      // The opponent pushes into a half eye here.
inline constexpr int EyeCapture = 12;       // A capture here makes an eye.
inline constexpr int ShapeVitalPoint = 13;  // The vital point of a known eye shape.
inline constexpr int EyeDiagonal = 14;      // Spoils an eye and threatens a chain beside it.
inline constexpr int TwoPointEye = 16;
inline constexpr int EyeCompletion = 17;  // In a three-point space, or completing a half eye.
inline constexpr int BlackVitalPoint = 19;
inline constexpr int WhiteVitalPoint = 20;
inline constexpr int BlackEyeMaker = 22;
inline constexpr int WhiteEyeMaker = 24;
inline constexpr int KoHalfEye = 25;  // A half eye with a ko stone in its wall.
inline constexpr int SharedHalfEyePush = 350;
constexpr int VitalPoint(Colour colour) {
  return colour == Black ? BlackVitalPoint : WhiteVitalPoint;
}
constexpr int EyeMaker(Colour colour) { return colour == Black ? BlackEyeMaker : WhiteEyeMaker; }
constexpr int Sealing(Colour colour) { return 100 + colour; }  // Closes the ring round a chain.
constexpr int DoubleEyeMaker(Colour colour) { return 300 + colour; }
constexpr int ThreePointEye(Colour colour) { return 400 + colour; }
constexpr int FourPointEye(Colour colour) { return 800 + colour; }

// Liberties that matter.
inline constexpr int WithdrawnTerritory = 26;  // A two-liberty chain will have to fill it.
inline constexpr int RacePoint = 31;           // The dead side of a race gains liberties here.

// On stones.
inline constexpr int SekiStone = 50;
inline constexpr int SekiSacrifice = 60;  // In atari, and given up inside a seki.

}  // namespace marlowin::key
