#pragma once

#include <iterator>

#include "engine/reading/nearby.h"
#include "engine/reading/shape.h"
#include "engine/shapes/candidates.h"
#include "rules/walks.h"

// The notation of shape rules: an anchor stone, and the shapes tried around it.

namespace marlowin {

// The stone that a rule is tried on. Its colour is "own", whichever side is to move.
class Anchor : public Shape {
 public:
  constexpr Anchor(GameState& state, Cell stone) : Shape(state, stone), game_(&state) {}

  // For the readers, which put trial stones on the board and lift them again.
  constexpr GameState& State() const { return *game_; }

  void Post(Cell point, int score, Reason reason) const {
    AddCandidate(*game_, point, score, reason);
  }

 private:
  GameState* game_;
};

// A walk over stones that hands out each as an anchor.
template <class Walk>
class AnchorWalk {
 public:
  struct Iterator {
    GameState& state;
    typename Walk::Iterator stone;

    constexpr Anchor operator*() const { return {state, *stone}; }
    constexpr void operator++() { ++stone; }
    constexpr bool operator==(std::default_sentinel_t end) const { return stone == end; }
  };

  constexpr AnchorWalk(GameState& state, Walk walk) : state_(state), walk_(walk) {}

  constexpr Iterator begin() const { return {state_, walk_.begin()}; }
  constexpr std::default_sentinel_t end() const { return {}; }

 private:
  GameState& state_;
  Walk walk_;
};

// Every stone, newest first.
constexpr auto StoneAnchors(GameState& state) {
  return AnchorWalk(state, StonesNewestFirst(state));
}

// Every chain once, at its newest stone.
constexpr auto ChainAnchors(GameState& state) { return AnchorWalk(state, EachChainOnce(state)); }

// A third-line stone with nothing between it and the edge, nor on the edge to either side.
constexpr bool HasOpenEdge(const Shape& at) {
  return at.X() == ThirdLine && at.AreEmpty({{-1, 0}, {-2, 0}, {-2, -1}, {-2, 1}});
}

// An attack on the anchor at the free `point` would not be a self-atari. Where the attacker is to
// move, the point's being free has said so already.
inline bool IsRealThreat(const Anchor& anchor, const Point& point) {
  return anchor.IsOpponents() || point.LibertiesIfOther() > 1;
}

}  // namespace marlowin
