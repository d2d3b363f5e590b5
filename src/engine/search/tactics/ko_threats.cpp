#include "engine/search/tactics/ko_threats.h"

#include "engine/search/tactics/chain_view.h"
#include "engine/search/tactics/reasons.h"
#include "rules/moves.h"

namespace marlowin::tactics {
namespace {

constexpr int KoThreatScore = 5;

// A point beside `liberty`, outside any territory, where a stone has more than `liberties`.
Cell FindEscapeBeside(const Point& liberty, int liberties) {
  return FindNeighbour(liberty, [&](const Point& point) {
    return point.IsFree() && !point.IsTerritory() && point.LibertiesIfOwn() > liberties;
  });
}

Cell FindEscape(const Point& chain) {
  if (chain.InAtari()) return FindEscapeBeside(chain.AtariLiberty(), 3);
  if (chain.Liberties() != 2) return NoPoint;
  const Cell escape = FindEscapeBeside(chain.TwoLibA(), 2);
  return escape != NoPoint ? escape : FindEscapeBeside(chain.TwoLibB(), 2);
}

// The move that threatens to bring the most valuable of the mover's dead chains out.
Cell FindWeakChainEscape(GameState& state) {
  Candidate best{.point = NoPoint, .score = 0};
  for (const Anchor chain : ChainAnchors(state)) {
    if (!chain.IsMovers() || !chain.IsDead() || chain.Stake() <= best.score) continue;
    if (const Cell escape = FindEscape(chain); escape != NoPoint) best = {escape, chain.Stake()};
  }
  return best.point;
}

// A chain at the ko could answer by ending it, and a lone stone by taking its dead neighbour.
bool IsThreatTarget(const Point& chain, const Point& ko) {
  const auto isInChain = [&](const Point& stone) { return stone.SharesChainWith(chain); };
  const auto isDead = [](const Point& stone) { return stone.IsDead(); };
  return chain.IsOpponents(libs == 2) && chain.IsSound() && NoneOf(ko.Neighbours(), isInChain) &&
         (chain.Size() > 1 || NoneOf(chain.Neighbours(), isDead));
}

bool HasNoNeutralNeighbour(const Point& point) {
  return NoneOf(point.Neighbours(),
                [](const Point& neighbour) { return neighbour.Status() == NeutralRegion; });
}

// A safe atari, or else a throw-in inside the opponent's territory.
Cell FindAtariOn(const Point& chain) {
  const std::array liberties = {chain.TwoLibA(), chain.TwoLibB()};
  const Cell safe = FirstOf(liberties, [](const Point& liberty) { return liberty.IsFree(); });
  if (safe != NoPoint) return safe;
  return FirstOf(liberties, [](const Point& liberty) {
    return liberty.IsSelfAtari() && liberty.IsTerritory() && HasNoNeutralNeighbour(liberty);
  });
}

// An atari on the opponent's most valuable two-liberty chain.
Cell FindTwoLibertyAtari(GameState& state, const Point& ko) {
  Candidate best{.point = NoPoint, .score = 0};
  for (const Anchor chain : ChainAnchors(state)) {
    if (!IsThreatTarget(chain, ko)) continue;
    const bool wallsTerritory = chain.TwoLibA().IsTerritory() && chain.TwoLibB().IsTerritory();
    const int value = chain.Stake() + (wallsTerritory ? 3 : 0);
    if (value > best.score) best = {FindAtariOn(chain), value};
  }
  return best.point;
}

}  // namespace

void PostKoThreats(GameState& state) {
  const Point ko(state, FindKoPoint(state), state.OpponentColour());
  if (!key::IsConnection(ko.KeyPoint())) return;

  for (const Cell threat : {FindWeakChainEscape(state), FindTwoLibertyAtari(state, ko)}) {
    if (threat != NoPoint) AddCandidate(state, threat, KoThreatScore, reason::KoThreat);
  }
}

}  // namespace marlowin::tactics
