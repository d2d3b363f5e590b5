#include "engine/laterules/connections.h"

#include "engine/laterules/better_shape.h"
#include "engine/laterules/key_point_tests.h"
#include "engine/reading/capture.h"
#include "engine/reading/neighbours.h"
#include "engine/shapes/ratings.h"

namespace marlowin::laterules {
namespace {

bool IsWorthConnecting(const Anchor& anchor) {
  return anchor.Liberties() > 1 && anchor.IsHandled();
}

int ValueOfGroup(const Anchor& anchor) { return anchor.GroupSize() + anchor.Bonus(); }

// The mover connects in the best shape that it knows; its opponent cuts on the point itself.
Cell InBestShape(const Anchor& anchor, Cell point) {
  const Cell better = anchor.IsMovers() ? FindBetterShapePoint(anchor, point) : NoPoint;
  return better != NoPoint ? better : point;
}

// Within two steps stands a friend that is in the open, or has its eyes.
bool HasOpenOrEyedStoneNearby(const Shape& point) {
  const auto isSafer = [](const Point& stone) {
    return stone.IsOwn() && (stone.Status() < HalfEnclosed || stone.GroupEyeDigit() >= TwoEyes);
  };
  return FindAround(point, isSafer) != NoPoint ||
         point.AnyMatch({I, H, D, R3},
                        [&](const Shape& at) { return FindTwoStepsAhead(at, isSafer) != NoPoint; });
}

// A cut on the point has a stone to lean on, and none of the diagonal ones is about to be taken.
bool HasLiveContactStone(const Point& point) {
  const auto isDoomed = [](const Point& stone) {
    return stone.IsOther() && stone.IsWeak() && !stone.IsKoStone();
  };
  return NoneOf(point.Diagonals(), isDoomed) &&
         !HasNoStoneOfColourAround(point.State(), point.Other(), point);
}

// The point leads to a sound friend. One that touches it must not be of the anchor's own group.
bool HasStrongStoneNearby(const Anchor& anchor, Cell cell) {
  const Shape point = anchor.From(cell);
  const auto isHelp = [&](const Point& stone) {
    return stone.IsSoundOwn() && stone.Status() != anchor.Status();
  };
  return AnyOf(point.Neighbours(),
               [&](const Point& stone) { return isHelp(stone) && stone.GroupSize() > 1; }) ||
         AnyOf(point.Diagonals(), isHelp) || point.AnyMatch({I, H, D, R3}, [](const Shape& at) {
           return at(1, 0).IsEmpty() &&
                  (at(2, 0).IsSoundOwn() || at(2, -1).IsSoundOwn() || at(2, 1).IsSoundOwn());
         });
}

// The mover has something to gain on the point, whether it connects there or cuts.
bool IsWorthPlaying(const Anchor& anchor, const Point& point) {
  return anchor.IsMovers() ? HasStrongStoneNearby(anchor, point) : HasLiveContactStone(point);
}

// A point with the key `code` that is two or three steps away, or else on a diagonal.
Cell FindDistantConnection(const Anchor& anchor, int code) {
  const auto isKey = IsFreeKey(code);
  const Cell extension = anchor.LastFound({I, H, D, R3}, [&](const Shape& at) -> Cell {
    if (!at(1, 0).IsEmpty() || !at(2, 0).IsFree() || at(3, 0).IsOther()) return NoPoint;
    if (isKey(at(2, 0))) return at(2, 0);
    if (isKey(at(3, 0)) && at.AreEmpty({{2, -1}, {2, 1}})) return at(3, 0);
    for (const int side : {-1, 1}) {
      if (isKey(at(3, side)) && at.AreEmpty({{1, side}, {2, side}})) return at(3, side);
    }
    return NoPoint;
  });
  if (extension != NoPoint) return extension;

  return anchor.FirstFound({I, V, H, R2}, [&](const Shape& at) {
    return isKey(at(-1, -1)) && !at.AnyOwn({{-1, 0}, {0, -1}}) ? at(-1, -1) : NoPoint;
  });
}

void TakeConnection(const Anchor& anchor, PostedPointList& posted, int code, int bonus,
                    Reason reason) {
  if (!HasProspects(anchor) || !IsWorthConnecting(anchor)) return;

  const Cell adjacent = FindNeighbour(anchor, IsFreeKey(code));
  const Cell point = adjacent != NoPoint ? adjacent : FindDistantConnection(anchor, code);
  if (point == NoPoint || posted.RememberPostedPoint(point)) return;
  anchor.Post(point == adjacent ? InBestShape(anchor, point) : point, ValueOfGroup(anchor) + bonus,
              reason);
}

// A free point on the border of its side's influence, or where its weak groups can join.
bool IsOwnLinkPoint(const Point& point) {
  return point.IsFree() && (point.KeyPoint() == key::SideMark(point.Own()) ||
                            point.KeyPoint() == key::Connection(point.Own()));
}

bool IsLinkPoint(const Point& point) {
  return IsOwnLinkPoint(point) || IsFreeKey(key::SharedConnection)(point);
}

// A link point that touches the anchor, and has a friend or a cutting stone just beyond it.
Cell FindCloseLink(const Anchor& anchor) {
  const Cell adjacent = FindNeighbour(anchor, [&](const Point& point) {
    return IsLinkPoint(point) && IsWorthPlaying(anchor, point);
  });
  if (adjacent != NoPoint) return adjacent;

  const auto isSafeFriend = [](const Point& stone) { return stone.IsOwn() && !LacksEyes(stone); };
  return anchor.FirstFound({I, V, H, R2}, [&](const Shape& at) {
    const bool links =
        IsLinkPoint(at(-1, -1)) && (isSafeFriend(at(-2, -1)) || isSafeFriend(at(-1, -2)));
    return links ? at(-1, -1) : NoPoint;
  });
}

// In place of the diagonal (-1, -1): a jump to the left, or a knight's move beyond it.
Cell FindFasterThanDiagonal(const Shape& at) {
  if (!at.AreEmpty({{-1, 0}, {-1, 1}, {-2, -1}}) || !at(-2, 0).IsFree()) return NoPoint;
  if (at(-2, 1).IsOwn()) return at(-2, 0);
  return at.AreEmpty({{-3, 0}, {-2, 2}}) && at(-2, 1).IsFree() ? at(-2, 1) : NoPoint;
}

Cell FindDiagonalLink(const Anchor& anchor) {
  const auto match = anchor.FirstMatch({I, V, H, R2}, [&](const Shape& at) {
    return IsLinkPoint(at(-1, -1)) && (at(-1, 0).IsEmpty() || at(0, -1).IsEmpty()) &&
           (anchor.IsMovers() ? !at.AnyOwn({{-1, 0}, {0, -1}}) : HasLiveContactStone(at(-1, -1)));
  });
  if (!match) return NoPoint;

  const Shape& at = *match;
  if (anchor.IsMovers() && at(-1, -1).KeyPoint() == key::SideMark(at.Own()) &&
      !at(-2, -2).IsOther()) {
    for (const Shape wing : {at, at.Transposed()}) {
      if (const Cell faster = FindFasterThanDiagonal(wing); faster != NoPoint) return faster;
    }
  }
  return at(-1, -1);
}

Cell FindKnightsLink(const Anchor& anchor) {
  return anchor.FirstFound({I, V, H, R2, D, R1, R3, A}, [&](const Shape& at) {
    const bool links = IsOwnLinkPoint(at(2, -1)) && at.AreEmpty({{1, 0}, {1, -1}}) &&
                       HasStrongStoneNearby(anchor, at(2, -1));
    return links ? at(2, -1) : NoPoint;
  });
}

// A diagonal, a jump or a knight's move to a link point; at last, a throw-in beside the anchor.
Cell FindLooseLink(const Anchor& anchor) {
  Cell link = FindDiagonalLink(anchor);
  if (link == NoPoint) link = FindJump(anchor, IsLinkPoint);
  if (link == NoPoint) link = FindKnightsLink(anchor);
  if (link != NoPoint) return link;
  return FindNeighbour(anchor, [](const Point& point) {
    return point.KeyPoint() == key::OpponentGap && point.IsSelfAtari();
  });
}

}  // namespace

// The point at which weak groups of both sides would join up.
void TakeSharedConnection(const Anchor& anchor, PostedPointList& posted) {
  TakeConnection(anchor, posted, key::SharedConnection, 10, Reason{665});
}

// The point at which the anchor's weak group joins a friend.
void TakeOwnConnection(const Anchor& anchor, PostedPointList& posted) {
  TakeConnection(anchor, posted, key::Connection(anchor.Own()), 5, Reason{601});
}

// A hemmed-in group has a gap beside it that leads to a stone in less danger.
void ConnectToSaferStone(const Anchor& anchor, PostedPointList& posted) {
  if (!anchor.IsHemmedIn() || anchor.GroupEyeDigit() >= TwoEyes || !IsWorthConnecting(anchor)) {
    return;
  }

  const auto match = anchor.LastMatch({I, H, D, R3}, [](const Shape& at) {
    return IsFreeKey(key::SideMark(at.Own()))(at(1, 0)) && HasOpenOrEyedStoneNearby(at.From(1, 0));
  });
  if (!match) return;

  const Cell point = InBestShape(anchor, (*match)(1, 0));
  if (!posted.RememberPostedPoint(point)) {
    anchor.Post(point, ValueOfGroup(anchor) + anchor.Liberties(), Reason{602});
  }
}

// A hemmed-in group with one eye at most, and nothing to capture, takes the nearest link it has.
void ConnectEyelessGroup(const Anchor& anchor, PostedPointList& posted) {
  if (!anchor.IsHemmedIn() || anchor.GroupEyeDigit() > OneEye || !IsWorthConnecting(anchor)) return;
  if (!HasNoNeighbourOfColourInAtari(anchor.State(), anchor.Other(), anchor)) return;

  const Cell close = FindCloseLink(anchor);
  if (close != NoPoint && posted.RememberPostedPoint(close)) return;

  const Cell link = close != NoPoint ? InBestShape(anchor, close) : FindLooseLink(anchor);
  if (link == NoPoint || (link != close && posted.RememberPostedPoint(link))) return;
  if (anchor.IsMovers() && IsCapturedAfterPlay(anchor.State(), anchor.Own(), link)) return;
  anchor.Post(link, ValueOfGroup(anchor), Reason{603});
}

// An opposing stone peeps into the tiger's mouth of a weak group.
//   . O .
//   @ * O
//   . X .
void ConnectAgainstPeep(const Anchor& anchor, PostedPointList& posted) {
  if (!HasProspects(anchor) || !IsWorthConnecting(anchor)) return;

  const auto isPeeped = [](const Shape& at) {
    return at(1, -1).IsOwn() && !at(1, -1).IsTroubled() && at(1, 1).IsOther();
  };
  const auto match = anchor.LastMatch({I, H, D, R3}, [&](const Shape& at) {
    return at(1, 0).KeyPoint() == key::InfluenceEdge && at(2, 0).IsOwn() &&
           (isPeeped(at) || isPeeped(at.FlipY()));
  });
  if (!match) return;

  const Point mouth = (*match)(1, 0);
  if (mouth.IsFree() && !posted.RememberPostedPoint(mouth) && IsWorthPlaying(anchor, mouth)) {
    anchor.Post(InBestShape(anchor, mouth), anchor.GroupSize() + 2, Reason{604});
  }
}

}  // namespace marlowin::laterules
