#pragma once

#include <array>
#include <initializer_list>
#include <optional>

#include "engine/reading/liberties.h"
#include "rules/game_state.h"
#include "rules/orientation.h"

// The oriented view. A shape is written once, in offsets (dx, dy) from an origin, and is then
// tried in whichever orientations its rule names:
//
//   const auto isHane = [](const Shape& at) { return at(1, 0).IsOther() && at(1, 1).IsFree(); };
//   if (const auto at = stone.FirstMatch({I, V, H, R2}, isHane)) return (*at)(1, 1);
//
// Throughout the engine, a diagram in a comment shows the shape as written:
//
//   @  the origin                    *  the move             t  a point of territory
//   O  a stone of the origin's side  .  an empty point       e  a point of the eye space
//   X  a stone of the other side     |  the edge, as is -
//
// A blank may hold anything. Any other letter is a point that the comment speaks of.

namespace marlowin {

// A cell as one side sees it: "own" is that side's colour, "other" its opponent's. It converts to
// its `Cell`, and always shows the board as it stands now.
class Point {
 public:
  Point() = default;
  constexpr Point(const GameState& state, Cell cell, Colour own)
      : state_(&state), cell_(cell), own_(own) {}

  constexpr operator Cell() const { return cell_; }
  constexpr Colour Own() const { return own_; }
  constexpr Colour Other() const { return marlowin::Other(own_); }

  // What stands here.
  constexpr Colour Content() const { return state_->Board[cell_]; }
  constexpr bool Holds(Colour colour) const { return Content() == colour; }
  constexpr bool IsEmpty() const { return Holds(Empty); }
  constexpr bool IsFree() const { return Mark() == NoMark; }
  constexpr bool IsStone() const { return marlowin::IsStone(Content()); }
  constexpr bool IsOffBoard() const { return Holds(OffBoard); }
  constexpr bool IsOwn() const { return Holds(Own()); }
  constexpr bool IsOther() const { return Holds(Other()); }
  constexpr bool IsOwnOrEdge() const { return IsOwn() || IsOffBoard(); }
  constexpr bool IsOtherOrEdge() const { return IsOther() || IsOffBoard(); }
  constexpr bool IsMovers() const { return Holds(state_->MoverColour()); }
  constexpr bool IsOpponents() const { return Holds(state_->OpponentColour()); }
  constexpr int Line() const { return LineNumber(cell_); }

  // A stone with so many liberties: `at(1, 0).IsOther(libs > 1)`.
  constexpr bool Holds(Colour colour, LibertyRange range) const {
    return Holds(colour) && range.Contains(Liberties());
  }
  constexpr bool IsOwn(LibertyRange range) const { return Holds(Own(), range); }
  constexpr bool IsOther(LibertyRange range) const { return Holds(Other(), range); }
  constexpr bool IsMovers(LibertyRange range) const { return Holds(state_->MoverColour(), range); }
  constexpr bool IsOpponents(LibertyRange range) const {
    return Holds(state_->OpponentColour(), range);
  }

  // An empty point.
  constexpr int Mark() const { return state_->ChainMap[cell_]; }
  constexpr bool IsSelfAtari() const { return Mark() == SelfAtariPoint; }
  constexpr int KeyPoint() const { return state_->KeyPoint[cell_]; }
  constexpr int EyeRegion() const { return state_->EyeRegionCode[cell_]; }
  constexpr Colour EyeOwner() const { return EyeRegionOwner(EyeRegion()); }
  constexpr int EyeSize() const { return EyeRegionSize(EyeRegion()); }
  constexpr int EyeSizeDigit() const { return EyeSize() % 10; }  // Eleven points pass for one.
  constexpr bool IsOwnEyeOfSize(int size) const {
    return EyeRegion() == EyeRegionDescriptor(Own(), size);
  }
  int LibertiesIf(Colour colour) const { return CountLibertiesIfPlayed(*state_, colour, cell_); }
  int LibertiesIfOwn() const { return LibertiesIf(Own()); }
  int LibertiesIfOther() const { return LibertiesIf(Other()); }
  int LibertiesIfMovers() const { return LibertiesIf(state_->MoverColour()); }

  // Its standing; see status_codes.h.
  constexpr int Status() const { return state_->PointStatus[cell_]; }
  constexpr bool IsTerritory() const { return marlowin::IsTerritory(Status()); }
  constexpr bool IsOwnTerritory() const { return Status() == TerritoryOf(Own()); }
  constexpr bool IsOwnInfluence() const { return Status() == SideOf(Own()); }
  constexpr bool IsClaimed() const { return Status() > NeutralRegion; }
  constexpr bool IsFreeAndNeutral() const { return IsFree() && Status() < WhiteSide; }
  constexpr bool IsSound() const { return marlowin::IsSound(Status()); }
  constexpr bool IsActive() const { return marlowin::IsActive(Status()); }
  constexpr bool IsSteady() const { return marlowin::IsSteady(Status()); }
  constexpr bool IsTroubled() const { return marlowin::IsTroubled(Status()); }
  constexpr bool IsWeak() const { return marlowin::IsWeak(Status()); }
  constexpr bool IsDead() const { return marlowin::IsDead(Status()); }
  constexpr bool IsDeadGroup() const { return marlowin::IsDeadGroup(Status()); }
  constexpr bool IsHemmedIn() const { return marlowin::IsHemmedIn(Status()); }
  constexpr bool IsEnclosed() const { return marlowin::IsEnclosed(Status()); }
  constexpr bool IsSoundOwn() const { return IsOwn() && IsSound(); }
  constexpr bool IsSoundOther() const { return IsOther() && IsSound(); }
  constexpr bool IsSoundOwn(LibertyRange range) const { return IsOwn(range) && IsSound(); }
  constexpr bool IsSoundOther(LibertyRange range) const { return IsOther(range) && IsSound(); }
  constexpr bool IsSteadyOwn() const { return IsOwn() && IsSteady(); }
  constexpr bool IsSteadyOther() const { return IsOther() && IsSteady(); }

  // The chain on it. Without a stone, the counts and tables answer 0.
  constexpr ChainId Chain() const { return state_->ChainMap[cell_]; }
  constexpr bool SharesChainWith(Cell stone) const { return Chain() == state_->ChainMap[stone]; }
  constexpr int Liberties() const { return state_->Liberties[cell_]; }
  constexpr bool InAtari() const { return Liberties() == 1; }
  constexpr int Size() const { return state_->ChainSize[Chain()]; }
  constexpr int GroupSize() const { return state_->GroupSize[Chain()]; }
  constexpr int GroupEyeDigit() const { return state_->GroupEyeDigit[Chain()]; }
  constexpr int GroupMarkSnapshot() const { return state_->GroupMarkSnapshot[Chain()]; }
  constexpr int EnclosingGroup() const { return state_->EnclosingGroup[Chain()]; }
  constexpr int Rating() const { return state_->ChainRating[Chain()]; }
  constexpr int Bonus() const { return state_->ChainBonus[Chain()]; }
  constexpr bool IsHandled() const { return state_->ChainHandled[Chain()] != 0; }
  constexpr bool IsKoStone() const { return state_->KoStone[Chain()] != 0; }
  constexpr int EscapeLiberties() const { return state_->EscapeLiberties[Chain()]; }
  constexpr ChainId CaptureBackLink() const { return state_->CaptureBackLink[Chain()]; }
  constexpr Point AtariLiberty() const { return At(state_->AtariLiberty[Chain()]); }
  constexpr Point AtariNeighbour() const { return At(state_->AtariNeighbour[Chain()]); }
  constexpr Point TwoLibA() const { return At(state_->TwoLibA[Chain()]); }
  constexpr Point TwoLibB() const { return At(state_->TwoLibB[Chain()]); }
  constexpr Point LibertyBesides(Cell liberty) const {
    return At(OtherLiberty(*state_, Chain(), liberty));
  }

  // What winning or losing the chain is worth: its stones, and the weak groups that depend on it.
  constexpr int Stake() const { return Size() + Bonus(); }

  // In atari: to be taken without a snap-back; without a ko either; or only in a ko.
  constexpr bool IsCapturable() const { return InAtari() && CaptureBackLink() == 0; }
  constexpr bool IsCapturableOutright() const { return IsCapturable() && !IsKoStone(); }
  constexpr bool IsKoStoneInAtari() const { return InAtari() && IsKoStone(); }

  // What the chain could take in its turn.
  constexpr bool HasAtariNeighbour() const { return AtariNeighbour() != NoPoint; }
  constexpr bool HasOnlyKoToCapture() const {
    return !HasAtariNeighbour() || AtariNeighbour().IsKoStone();
  }

  // Other cells, seen by the same side.
  constexpr Point At(Cell cell) const { return {*state_, cell, own_}; }
  constexpr std::array<Point, 4> Neighbours() const { return AtEach(marlowin::Neighbours(cell_)); }
  constexpr std::array<Point, 4> Diagonals() const { return AtEach(marlowin::Diagonals(cell_)); }

  constexpr const GameState& State() const { return *state_; }

 private:
  constexpr std::array<Point, 4> AtEach(const std::array<Cell, 4>& cells) const {
    return {At(cells[0]), At(cells[1]), At(cells[2]), At(cells[3])};
  }

  const GameState* state_;
  Cell cell_;
  Colour own_;
};

// One of the two points holds a stone of `colour`, and the other is empty.
constexpr bool AreStoneAndSpace(Colour colour, const Point& first, const Point& second) {
  return first.Content() + second.Content() == colour;
}

// One of a shape's points: `dx` to the right of its origin and `dy` below it.
struct Offset {
  int dx;
  int dy;
};

// Orientations in the order in which they are tried, and groups of such that stand by themselves.
using CopyList = std::initializer_list<Orientation>;
using CopyGroups = std::initializer_list<CopyList>;

// An origin and an orientation. As a `Point` it is the origin itself.
class Shape : public Point {
 public:
  Shape() = default;
  constexpr explicit Shape(const Point& origin, Strides strides = StridesOf(I))
      : Point(origin), strides_(strides) {}
  constexpr Shape(const GameState& state, Cell origin, Colour own)
      : Shape(Point(state, origin, own)) {}
  // Seen by the side whose stone it is.
  constexpr Shape(const GameState& state, Cell stone) : Shape(state, stone, state.Board[stone]) {}

  constexpr Point operator()(int dx, int dy) const { return At(*this + strides_.Step(dx, dy)); }
  constexpr Point operator()(Offset offset) const { return (*this)(offset.dx, offset.dy); }

  // The origin's column and row as the shape is written: `X() == SecondLine` is the second line
  // from whichever edge lies towards (-1, 0).
  constexpr int X() const { return CoordinateAlong(strides_.across, *this); }
  constexpr int Y() const { return CoordinateAlong(strides_.down, *this); }

  // Several points at once: `at.AreEmpty({{-1, 0}, {-2, 0}})`.
  using Offsets = std::initializer_list<Offset>;
  constexpr bool AreEmpty(Offsets offsets) const { return AllHold(Empty, offsets); }
  constexpr bool AreOwn(Offsets offsets) const { return AllHold(Own(), offsets); }
  constexpr bool AreOther(Offsets offsets) const { return AllHold(Other(), offsets); }
  constexpr bool AnyOwn(Offsets offsets) const { return AnyHolds(Own(), offsets); }
  constexpr bool AnyOther(Offsets offsets) const { return AnyHolds(Other(), offsets); }
  constexpr bool AreFree(Offsets offsets) const {
    for (const Offset offset : offsets) {
      if (!(*this)(offset).IsFree()) return false;
    }
    return true;
  }

  // Related views. `Copy` starts from the board's own axes, the others from this view's.
  constexpr Shape Copy(Orientation orientation) const {
    return Shape(*this, StridesOf(orientation));
  }
  constexpr bool IsCopy(Orientation orientation) const {
    return strides_ == StridesOf(orientation);
  }
  constexpr Shape From(Cell origin) const { return Shape(At(origin), strides_); }
  constexpr Shape From(int dx, int dy) const { return From((*this)(dx, dy)); }
  constexpr Shape FlipX() const { return Shape(*this, {-strides_.across, strides_.down}); }
  constexpr Shape FlipY() const { return Shape(*this, {strides_.across, -strides_.down}); }
  constexpr Shape Transposed() const { return Shape(*this, {strides_.down, strides_.across}); }
  constexpr Shape SeenBy(Colour own) const { return Shape(Point(State(), *this, own), strides_); }

  // --- Trying the copies. `fits` answers a bool for one copy, `find` a cell or `NoPoint`. ---

  // Every copy: `for (const Shape at : stone.Copies(I, H, D, R3))`.
  template <class... Orientations>
  constexpr std::array<Shape, sizeof...(Orientations)> Copies(Orientations... orientations) const {
    return {Copy(orientations)...};
  }

  template <class Fits>
  constexpr bool AnyMatch(CopyList copies, Fits fits) const {
    return FirstMatch(copies, fits).has_value();
  }

  template <class Fits>
  constexpr std::optional<Shape> FirstMatch(CopyList copies, Fits fits) const {
    for (const Orientation orientation : copies) {
      if (const Shape at = Copy(orientation); fits(at)) return at;
    }
    return std::nullopt;
  }

  template <class Fits>
  constexpr std::optional<Shape> LastMatch(CopyList copies, Fits fits) const {
    std::optional<Shape> last;
    for (const Orientation orientation : copies) {
      if (const Shape at = Copy(orientation); fits(at)) last = at;
    }
    return last;
  }

  // The first match of each group that has one. What the loop over them goes on to test is tested
  // once for the group: `for (const Shape at : stone.FirstMatches({{I, V}, {H, R2}}, fits))`.
  template <class Fits>
  constexpr FixedList<Shape, 8> FirstMatches(CopyGroups groups, Fits fits) const {
    FixedList<Shape, 8> matches;
    for (const CopyList group : groups) {
      if (const auto at = FirstMatch(group, fits)) matches.push_back(*at);
    }
    return matches;
  }

  template <class Find>
  constexpr Cell FirstFound(CopyList copies, Find find) const {
    for (const Orientation orientation : copies) {
      if (const Cell found = find(Copy(orientation)); found != NoPoint) return found;
    }
    return NoPoint;
  }

  template <class Find>
  constexpr Cell LastFound(CopyList copies, Find find) const {
    Cell last = NoPoint;
    for (const Orientation orientation : copies) {
      if (const Cell found = find(Copy(orientation)); found != NoPoint) last = found;
    }
    return last;
  }

 private:
  constexpr bool AllHold(Colour colour, Offsets offsets) const {
    for (const Offset offset : offsets) {
      if (!(*this)(offset).Holds(colour)) return false;
    }
    return true;
  }

  constexpr bool AnyHolds(Colour colour, Offsets offsets) const {
    for (const Offset offset : offsets) {
      if ((*this)(offset).Holds(colour)) return true;
    }
    return false;
  }

  Strides strides_;
};

// A corner's 1-1 point, with the board towards positive offsets. I is the upper left corner, V the
// lower left, H the upper right, R2 the lower right; D, R3, R1 and A are the same four transposed.
constexpr Shape Corner(const GameState& state, Orientation orientation, Colour own) {
  return Shape(state, Transform(FirstPoint, orientation), own).Copy(orientation);
}

// What `find` answers for the first of these corners in which it finds a point.
template <class Find>
constexpr Cell FirstFoundInCorners(const GameState& state, Colour own, CopyList corners,
                                   Find find) {
  for (const Orientation orientation : corners) {
    if (const Cell found = find(Corner(state, orientation, own)); found != NoPoint) return found;
  }
  return NoPoint;
}

}  // namespace marlowin
