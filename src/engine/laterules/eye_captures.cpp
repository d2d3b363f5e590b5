#include "engine/laterules/eye_captures.h"

#include "engine/laterules/key_point_tests.h"
#include "engine/reading/capture.h"
#include "engine/shapes/ratings.h"

namespace marlowin::laterules {
namespace {

bool IsKoOnEyeDiagonal(const Point& stone) {
  return stone.State().KoStone[stone.Chain()] == KoOnEyeDiagonal;
}

// The mover can fill its ko without losing the stones.
bool CanFillKo(const Anchor& anchor, Cell liberty) {
  return !IsCapturedAfterPlay(anchor.State(), anchor.State().MoverColour(), liberty);
}

// Next to the ko stone stands a friend with an eye, or half of one, on either side.
bool HasSealedFlank(const Point& koStone) {
  const auto isEye = [](const Point& flank) {
    return flank.IsTerritory() || flank.KeyPoint() == key::KoHalfEye;
  };
  return Shape(koStone).AnyMatch({I, H, D, R3}, [&](const Shape& at) {
    return at(1, 0).IsOwn() && isEye(at(1, -1)) && isEye(at(1, 1));
  });
}

Point FindOtherWithTwoLiberties(const Point& point) {
  return FindNeighbour(point, [](const Point& stone) { return stone.IsOther(libs == 2); });
}

// The far liberty of an opposing two-liberty chain next to the point, if it is free.
Cell FindOtherLibertyOfNeighbour(const Point& point) {
  const Point liberty = FindOtherWithTwoLiberties(point).LibertyBesides(point);
  return liberty.IsFree() ? liberty : NoPoint;
}

}  // namespace

// An eye is real only if a ko stone is taken. The group takes it; its opponent fills the ko.
void TakeKoForEye(const Anchor& anchor, ServedGroups& served) {
  if (!NeedsSecondEye(anchor)) return;

  const Point koStone = FindNeighbour(anchor, [](const Point& stone) {
    return stone.IsOther(libs == 1) &&
           (IsKoOnEyeDiagonal(stone) || stone.AtariLiberty().KeyPoint() == key::KoHalfEye);
  });
  if (koStone == NoPoint) return;

  served.MarkStonesWithCode(anchor.State(), anchor.Status());
  const Point liberty = koStone.AtariLiberty();
  if (!liberty.IsFree()) return;
  if (anchor.IsMovers() ? IsOneMoveFromLife(anchor) || FindOtherWithTwoLiberties(liberty) != NoPoint
                        : CanFillKo(anchor, liberty)) {
    anchor.Post(liberty, anchor.GroupSize(), Reason{627});
  }
}

// The ko stone of a one-eyed group stands on the diagonal of two eyes.
void TakeKoBetweenEyes(const Anchor& anchor, ServedGroups& served) {
  if (!IsShutInWithOneEye(anchor)) return;

  const Point koStone = FindNeighbour(anchor, [](const Point& stone) { return stone.InAtari(); });
  if (!koStone.IsOther() || !IsKoOnEyeDiagonal(koStone) || !HasSealedFlank(koStone)) return;

  served.MarkStonesWithCode(anchor.State(), anchor.Status());
  const Point liberty = koStone.AtariLiberty();
  if (liberty.IsFree() && (anchor.IsMovers() || CanFillKo(anchor, liberty))) {
    anchor.Post(liberty, anchor.GroupSize() - 3, Reason{628});
  }
}

// A capture gives the second eye. If the opponent cannot play there, the mover fills the chain's
// other liberty instead.
void CaptureForEye(const Anchor& anchor, ServedGroups& served) {
  if (!IsOneMoveFromLife(anchor)) return;

  const Point point = FindAround(anchor, HasKey(key::EyeCapture));
  const bool canDriveIn = anchor.IsMovers(libs > 1) && point.LibertiesIfOther() == 1;
  const Cell outside = canDriveIn ? FindOtherLibertyOfNeighbour(point) : NoPoint;
  if (outside != NoPoint) {
    served.Serve(anchor, outside, Reason{633});
  } else if (point.IsFree() || point.IsSelfAtari()) {
    served.Serve(anchor, point, Reason{633});
  }
}

}  // namespace marlowin::laterules
