/*
 * Runs the tactical work on a position as a fixed series of steps that hand their results on
 * through the game state. Chains in atari are fought over first, then those of two liberties, and
 * the territory estimate waits for both. Ko threats, connections, splits and double threats
 * follow, then the fights over three liberties, and the nets come last. One helper drives all
 * three kinds of fight from a test, an attack and a defence, so the steps cannot be reordered
 * without changing what the later tests see.
 */
#include "engine/search/tactics/chain_tactics.h"

#include "engine/analysis/analysis.h"
#include "engine/search/tactics/atari_capture.h"
#include "engine/search/tactics/atari_rescue.h"
#include "engine/search/tactics/chain_key_points.h"
#include "engine/search/tactics/chain_view.h"
#include "engine/search/tactics/connections.h"
#include "engine/search/tactics/ko_threats.h"
#include "engine/search/tactics/last_move.h"
#include "engine/search/tactics/shut_in.h"
#include "engine/search/tactics/side_marks.h"
#include "engine/search/tactics/stakes.h"
#include "engine/search/tactics/three_liberty_attack.h"
#include "engine/search/tactics/three_liberty_defence.h"
#include "engine/search/tactics/two_liberty_attack.h"
#include "engine/search/tactics/two_liberty_defence.h"

namespace marlowin {
namespace {

using namespace tactics;

using ChainTest = bool (*)(const Point& chain);
using Poster = void (*)(const Anchor& chain);

// All the attacks come first, since the defences read the marks that they leave.
void PostFights(GameState& state, ChainTest isContested, Poster attack, Poster defend) {
  for (const Anchor chain : ChainAnchors(state)) {
    if (chain.IsOpponents() && isContested(chain)) attack(chain);
  }
  // The test is made afresh, after the last attack, so a chain of the mover's is judged by
  // whatever key point and liberties it has by then.
  for (const Anchor chain : ChainAnchors(state)) {
    if (chain.IsMovers() && isContested(chain)) defend(chain);
  }
}

bool IsAtariFight(const Point& chain) {
  return chain.InAtari() && chain.KeyPoint() != key::SekiSacrifice;
}

// A chain whose key point has already been set is passed over, so a choice made by an earlier step
// stands.
bool IsTwoLibertyFight(const Point& chain) {
  return chain.Liberties() == 2 && chain.KeyPoint() == key::None && chain.IsHandled();
}

bool IsThreeLibertyFight(const Point& chain) {
  return chain.Liberties() == 3 && chain.KeyPoint() == key::None && chain.IsHandled() &&
         !chain.HasAtariNeighbour() && chain.IsActive();
}

void PostDoubleThreats(GameState& state) {
  for (const Anchor chain : ChainAnchors(state)) {
    if (chain.Liberties() == 2 && chain.IsSound()) PostLibertyOfTwoLibertyChain(chain);
  }
}

void PostNets(GameState& state) {
  for (const Anchor chain : ChainAnchors(state)) {
    const int liberties = chain.Liberties();
    // Chains of either colour pass. What remains has two or three liberties, so the else branch
    // below can rely on exactly three.
    if (!chain.IsActive() || liberties < 2 || liberties > 3 || IsChainShutIn(chain, 2)) continue;
    if (liberties == 2) {
      PostKeyPointOfTwoLibertyChain(chain);
    } else {
      PostKeyPointOfThreeLibertyChain(chain);
    }
  }
}

// `score` is a local copy, so adding the extras leaves the state alone. If the mover leads by 4
// and the komi term is -6, the result is -2.
int MoversLead(const GameState& state) {
  Score score = CountScore(state);
  score.BlackTotal += state.BlackExtra;
  score.WhiteTotal += state.WhiteExtra;
  return score.LeadOf(state.MoverColour()) + state.KomiFor(state.MoverColour());
}

}  // namespace

void PostChainTactics(GameState& state) {
  const bool isRealPosition = state.SearchDepth == 0;
  const bool answersRealStone = isRealPosition && state.LastMove() != Pass;

  if (answersRealStone) PostAnswersToAtari(state);
  PostSnapBacks(state);
  WeighChains(state);
  PostFights(state, IsAtariFight, PostCaptureAtariChain, PostSaveAtariChain);
  PostFights(state, IsTwoLibertyFight, PostAttackTwoLibertyChain, PostDefendTwoLibertyChain);

  // The chains that those fights have given up count as dead from here on.
  EstimateTerritory(state);
  // With a `MoveCount` of 0 or 1 the margin is not set here.
  if (isRealPosition && state.MoveCount > 1) state.ScoreMargin = MoversLead(state);

  PostKoThreats(state);
  if (answersRealStone) PostAnswersToLastMove(state);
  ClearNeedlessSideMarks(state);
  PostConnections(state);
  PostSplits(state);
  PostDoubleThreats(state);
  PostFights(state, IsThreeLibertyFight, PostAttackThreeLibertyChain, PostDefendThreeLibertyChain);
  PostNets(state);
}

}  // namespace marlowin
