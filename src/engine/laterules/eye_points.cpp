#include "engine/laterules/eye_points.h"

#include "engine/laterules/key_point_tests.h"
#include "engine/shapes/ratings.h"

namespace marlowin::laterules {
namespace {

// A self-atari on the point gives up no chain of more than five stones.
bool HasNoLargeNeighbourChain(const Point& point) {
  return NoneOf(point.Neighbours(),
                [](const Point& stone) { return stone.IsMovers() && stone.Size() > 5; });
}

bool IsFreeOrCheapSacrifice(const Point& point) {
  return point.IsFree() || (point.IsSelfAtari() && HasNoLargeNeighbourChain(point));
}

// A self-atari on the point adds to a small chain of the mover's, or spoils the eye by its
// diagonals.
bool HasSmallOrDiagonalContact(const Point& point) {
  const auto isSmall = [](const Point& stone) { return stone.IsMovers() && stone.Size() < 4; };
  const auto isShort = [](const Point& stone) { return stone.Liberties() == 2; };
  if (AnyOf(point.Neighbours(), isSmall)) return true;

  const int diagonals = CountOf(
      point.Diagonals(), [](const Point& stone) { return stone.IsMovers() && stone.IsSound(); });
  return diagonals > 1 ||
         (diagonals == 1 && (point.Line() == 1 || AnyOf(point.Neighbours(), isShort)));
}

// A point with the key `code` next to any stone of the anchor's group.
Cell FindMarkedPointBesideGroup(const Anchor& anchor, int code) {
  for (const Anchor stone : StoneAnchors(anchor.State())) {
    if (stone.Status() != anchor.Status()) continue;
    if (const Cell point = FindNeighbour(stone, HasKey(code)); point != NoPoint) return point;
  }
  return NoPoint;
}

// At each distance only the first marked point counts, and is passed over if it cannot be played.
Cell FindShapeVitalPoint(const Anchor& anchor) {
  const auto isVital = HasKey(key::ShapeVitalPoint);
  const Point adjacent = FindNeighbour(anchor, isVital);
  if (adjacent.IsFree() || (adjacent.IsSelfAtari() && adjacent.IsClaimed())) {
    return adjacent;
  }
  const Point diagonal = FindDiagonal(anchor, isVital);
  if (diagonal.IsFree() || diagonal.IsSelfAtari()) return diagonal;
  if (const Point jump = FindJump(anchor, isVital); jump.IsFree()) return jump;

  const Point middle = FindNeighbour(anchor, HasKey(key::ThreePointEye(anchor.Own())));
  return middle.IsFree() ? middle : NoPoint;
}

// The vital point on a diagonal that is open on both sides, or lies beside a prisoner. Failing
// that, a diagonal that completes an eye.
Cell FindVitalDiagonal(const Anchor& anchor) {
  const auto isVital = HasKey(key::VitalPoint(anchor.Own()));
  if (IsShutInWithOneEye(anchor)) {
    const auto open = anchor.FirstMatch({I, V, H, R2}, [&](const Shape& at) {
      return isVital(at(-1, -1)) && at.AreEmpty({{-1, 0}, {0, -1}});
    });
    if (open) return (*open)(-1, -1);
  }
  const auto beside = anchor.FirstMatch({I, V, H, R2, D, R1, R3, A}, [&](const Shape& at) {
    return isVital(at(1, 1)) && at(1, 0).IsOther() && at(1, 0).IsTroubled() && at(0, 1).IsEmpty();
  });
  if (beside) return (*beside)(1, 1);
  if (!NeedsSecondEye(anchor)) return NoPoint;

  const Cell completion = FindDiagonal(anchor, HasKey(key::EyeCompletion));
  return completion != NoPoint ? completion : FindDiagonal(anchor, HasKey(key::HalfEyePush));
}

// An eye-making point that forms a tiger's mouth with a jump, or closes the corner from the 2-2
// point.
Cell FindSecondEyePoint(const Anchor& anchor) {
  const auto makesEye = HasKey(key::EyeMaker(anchor.Own()));
  const auto besideJump = [&](const Shape& at) {
    const bool fits =
        makesEye(at(-1, -1)) && at.AreEmpty({{-1, 0}, {0, -1}}) && at.AnyOwn({{-2, 0}, {0, -2}});
    return fits ? at(-1, -1) : NoPoint;
  };
  const auto inCorner = [&](const Shape& at) {
    const bool fits = makesEye(at(0, -1)) && at.X() == SecondLine && at.Y() == SecondLine &&
                      at.AreEmpty({{-1, 0}, {-1, 1}});
    return fits ? at(0, -1) : NoPoint;
  };
  Cell point = anchor.FirstFound({I, V}, besideJump);
  if (point == NoPoint) point = anchor.FirstFound({I, V}, inCorner);
  if (point == NoPoint) point = anchor.FirstFound({H, R2}, besideJump);
  if (point == NoPoint) point = anchor.FirstFound({H, R2, D, R1, R3, A}, inCorner);
  return point;
}

// Next to the point stands a friend with an empty point on either side, on which the opponent
// would be in atari.
bool HasSelfAtariFlank(const Point& point) {
  const auto isBarred = [](const Point& flank) {
    return flank.IsEmpty() && flank.LibertiesIfOther() <= 1;
  };
  return Shape(point).AnyMatch({I, H, D, R3}, [&](const Shape& at) {
    return at(1, 0).IsOwn() && isBarred(at(1, -1)) && isBarred(at(1, 1));
  });
}

}  // namespace

// The mover throws a stone into a two-point space, so that it gives no eye.
void ThrowIntoTwoPointEye(const Anchor& anchor, ServedGroups& served) {
  if (!IsOneMoveFromLife(anchor) || !anchor.IsOpponents()) return;

  const Point point = FindNeighbour(anchor, HasKey(key::TwoPointEye));
  if (point.IsSelfAtari()) served.Serve(anchor, point, Reason{615});
}

// The point on which a half eye is pushed into, or made whole.
void DecideHalfEye(const Anchor& anchor, ServedGroups& served) {
  if (!NeedsSecondEye(anchor)) return;

  const Point point = FindNeighbour(anchor, HasKey(key::HalfEyePush));
  if (IsFreeOrCheapSacrifice(point)) served.Serve(anchor, point, Reason{616});
}

// The vital point of a known eye shape, or the middle of a three-point space.
void TakeShapeVitalPoint(const Anchor& anchor, ServedGroups& served) {
  if (IsOneMoveFromLife(anchor)) served.Serve(anchor, FindShapeVitalPoint(anchor), Reason{620});
}

// The key point of a four-point space. A group of the mover's that counts as alive makes its eye
// elsewhere, or not at all.
void DecideFourPointEye(const Anchor& anchor, ServedGroups& served) {
  const bool isBarelyAlive = anchor.IsEnclosed() && anchor.GroupEyeDigit() == TwoEyes;
  if (!IsOneMoveFromLife(anchor) && !isBarelyAlive) return;

  const Point point = FindNeighbour(anchor, HasKey(key::FourPointEye(anchor.Own())));
  if (!point.IsFree()) return;

  served.MarkStonesWithCode(anchor.State(), anchor.Status());
  const Cell move = anchor.IsOpponents() || IsOneMoveFromLife(anchor)
                        ? point
                        : FindMarkedPointBesideGroup(anchor, key::EyeMaker(anchor.Own()));
  if (move != NoPoint) anchor.Post(move, anchor.GroupSize(), Reason{621});
}

// A group that is short of eyes has a vital point on a diagonal.
void TakeVitalDiagonal(const Anchor& anchor, ServedGroups& served) {
  if (!LacksEyes(anchor)) return;

  const Point point = anchor.At(FindVitalDiagonal(anchor));
  if (point.IsFree()) served.Serve(anchor, point, Reason{622});
}

// A one-eyed group has an eye-making point that comes with good shape.
void MakeSecondEye(const Anchor& anchor, ServedGroups& served) {
  if (!IsShutInWithOneEye(anchor)) return;

  const Point point = anchor.At(FindSecondEyePoint(anchor));
  if (point.IsFree()) served.Serve(anchor, point, Reason{623});
}

// A dead group has a point that makes two eyes at once. It is looked for to the right and below.
void MakeTwoEyesAtOnce(const Anchor& anchor, ServedGroups& served) {
  if (!anchor.IsTroubled() || anchor.GroupEyeDigit() == NoEye) return;
  if (!NeedsSecondEye(anchor) && anchor.Rating() != EnclosedRating + HalfEye) return;

  const std::array sides = {anchor(1, 0), anchor(0, 1)};
  served.Serve(anchor, FirstOf(sides, IsFreeKey(key::DoubleEyeMaker(anchor.Own()))), Reason{624});
}

// The nearest point that gives a group of an eye and a half its second eye.
void TakeEyeMakingPoint(const Anchor& anchor, ServedGroups& served) {
  if (!IsOneMoveFromLife(anchor)) return;

  const int code = key::EyeMaker(anchor.Own());
  Cell point = FindNeighbour(anchor, [&](const Point& neighbour) {
    return neighbour.KeyPoint() == code && IsFreeOrCheapSacrifice(neighbour);
  });
  if (point == NoPoint) {
    point = FindDiagonal(anchor, [&](const Point& diagonal) {
      return diagonal.IsFree() &&
             (diagonal.KeyPoint() == code || diagonal.KeyPoint() == key::SharedHalfEyePush);
    });
  }
  if (point == NoPoint) {
    point = anchor.LastFound(
        {I, H, D, R3}, [&](const Shape& at) { return FindTwoStepsAhead(at, IsFreeKey(code)); });
  }
  served.Serve(anchor, point, Reason{625});
}

// A one-eyed group has an eye-making point that shields two points which the opponent cannot enter.
void MakeEyeBesideSelfAtari(const Anchor& anchor, ServedGroups& served) {
  if (!IsShutInWithOneEye(anchor)) return;

  const Point point = FindNeighbour(anchor, HasKey(key::EyeMaker(anchor.Own())));
  if (point.IsFree() && HasSelfAtariFlank(point)) served.Serve(anchor, point, Reason{626});
}

// The vital point of the group's eye space, if need be as a sacrifice.
void TakeVitalPoint(const Anchor& anchor, ServedGroups& served) {
  if (!IsOneMoveFromLife(anchor)) return;

  const int code = key::VitalPoint(anchor.Own());
  const Cell close = FindAround(anchor, [&](const Point& point) {
    return point.KeyPoint() == code &&
           (point.IsFree() || (point.IsSelfAtari() && HasSmallOrDiagonalContact(point)));
  });
  const auto isJump = [&](const Shape& at) {
    return IsFreeKey(code)(at(2, 0)) ? at(2, 0) : NoPoint;
  };
  served.Serve(anchor, close != NoPoint ? close : anchor.FirstFound({I, H, D, R3}, isJump),
               Reason{629});
}

// One diagonal makes or spoils the eyes on both sides of it. The mover's group may also defend it
// from a neutral point outside.
//   . . O
//   . * .
//   O . @
void TakeEyeSpoilingPoint(const Anchor& anchor, ServedGroups& served) {
  if (!NeedsSecondEye(anchor)) return;

  const auto match = anchor.FirstMatch({I, V, H, R2}, [](const Shape& at) {
    return IsFreeKey(key::EyeSpoiler)(at(-1, -1)) && at.AreEmpty({{-1, 0}, {0, -1}}) &&
           at(-2, 0).IsOwnOrEdge() && at(0, -2).IsOwnOrEdge();
  });
  if (!match) return;

  const Point spoiler = (*match)(-1, -1);
  served.Serve(anchor, spoiler, Reason{630});
  if (!anchor.IsMovers() || !IsOneMoveFromLife(anchor)) return;

  const auto isNeutral = [](const Point& point) { return point.IsFreeAndNeutral(); };
  served.Serve(anchor, FindNeighbour(spoiler, isNeutral), Reason{630});
}

// A one-eyed group has a point within a jump that closes its ring round opposing stones.
void TakeSealingPoint(const Anchor& anchor, ServedGroups& served) {
  if (!IsShutInWithOneEye(anchor)) return;

  const auto seals = IsFreeKey(key::Sealing(anchor.Own()));
  const Point close = FindAround(anchor, seals);
  served.Serve(anchor, close != NoPoint ? close : FindJump(anchor, seals), Reason{634});
}

// A chain's eye hangs on a capture, or on the outer one of its two liberties.
void SaveEyeOfChain(const Anchor& chain) {
  if (!chain.IsEnclosed() && !chain.IsTroubled()) return;

  const int eyes = chain.GroupEyeDigit();
  const Cell capture = chain.State().EyeCapturePoint[chain.Chain()];
  if (eyes == EyeAndAHalf && capture != NoPoint) {
    chain.Post(capture, chain.GroupSize(), Reason{637});
  } else if (chain.Liberties() == 2 && eyes >= OneEye && eyes <= TwoEyes) {
    const Cell outer =
        FirstOf(std::array{chain.TwoLibB(), chain.TwoLibA()}, [&](const Point& point) {
          return IsFreeKey(key::EyeDiagonal)(point) && chain.LibertyBesides(point).IsClaimed() &&
                 (eyes > OneEye || HasSelfAtariFlank(point));
        });
    if (outer != NoPoint) chain.Post(outer, chain.GroupSize(), Reason{637});
  }
}

}  // namespace marlowin::laterules
