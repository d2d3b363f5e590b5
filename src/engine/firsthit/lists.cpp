/*
 * Holds five ordered tables of shape finders and hands each to RunStages through a function of its
 * own. A row pairs a number with a finder; OnStones, OnChains and OnFreePoints adapt finders that
 * look at one stone, chain or point, while TakeEmptyCorner and PlaySafeWhenAhead stand in their
 * rows bare. Some rows add limits, afterMove or maxDepth. The tables are constexpr and share no
 * mutable state, so control passes between lists only in the caller. Numbers are unique within a
 * table but not across tables, and none is 0, the stage of a default Hit.
 */
#include "engine/firsthit/lists.h"

#include "engine/firsthit/border_gaps.h"
#include "engine/firsthit/connections.h"
#include "engine/firsthit/corners.h"
#include "engine/firsthit/edge_attacks.h"
#include "engine/firsthit/edge_endgame.h"
#include "engine/firsthit/eye_points.h"
#include "engine/firsthit/first_line.h"
#include "engine/firsthit/jumps.h"
#include "engine/firsthit/ko_stones.h"
#include "engine/firsthit/marked_chains.h"
#include "engine/firsthit/neutral_points.h"
#include "engine/firsthit/outside_liberties.h"
#include "engine/firsthit/pushes.h"
#include "engine/firsthit/repairs.h"
#include "engine/firsthit/safe_play.h"
#include "engine/firsthit/second_line.h"
#include "engine/firsthit/stage.h"
#include "engine/firsthit/third_line.h"
#include "engine/firsthit/two_liberties.h"

namespace marlowin {
namespace {

using namespace firsthit;

// A stage keeps its number wherever it stands: the order of the rows is the order of trying.

// Contact fights first, then the larger moves along the edge.
constexpr Stage LateShapes[] = {
    {1, OnStones<DoubleAtariFromAtari>},
    {2, OnStones<ConnectDiagonalWithAtari>},
    {3, OnStones<AtariAlongSecondLine>},
    {4, OnStones<AtariUnderThirdLineStone>},
    {6, OnStones<StopFirstLineChain>},
    {8, OnStones<JumpAlongEdge>},
    {7, OnStones<CrawlWithAtari>},
    {10, OnStones<TakeOpenLiberty>},
    {11, OnStones<ConnectJumpWithAtari>},
    {12, OnStones<CoverJumpWithAtari>},
    {13, OnStones<MendOrSplitThinJump>},
    {14, OnStones<FillSecondLineJump>},
    {15, OnStones<CrawlAlongSecondLine>},
    {16, OnStones<AtariUnderSecondLineChain>},
    {17, OnStones<HaneWithFriendBehind>},
    {18, OnStones<CatchWithHaneUnderneath>},
    {19, OnStones<DescendAgainstDeadStones>},
    {20, OnStones<AtariAtHeadOfChain>},
    {21, OnStones<BlockFirstLineStone>},
    {22, OnStones<PlayBeneathPeep>},
    {23, OnStones<HaneThatCannotBeCut>, {.maxDepth = 1}},
    {24, OnStones<HaneForLadder>, {.maxDepth = 1}},
    {26, OnStones<AnswerPushIntoMouth>},
    {27, OnStones<FillJumpToCentre>},
    {28, OnStones<WedgeBetweenWalls>},
    {29, OnStones<LinkKnightsMove>},
    {30, OnStones<PushThroughKnightsMoves>},
    {31, OnStones<PlayAtHeadOfChain>},
    {32, OnStones<StepOutDiagonally>},
    {33, OnStones<ConnectWeakGroups>, {.afterMove = 7}},
    {34, OnStones<AttackShortEyeShape>},
    {35, OnStones<DiagonalBetweenTerritories>, {.afterMove = 7, .maxDepth = 0}},
    {36, OnStones<PlayUnderEndOfWall>, {.afterMove = 7, .maxDepth = 0}},
    {37, OnStones<StopSlideIntoTerritory>},
    {39, OnStones<MendTwoWeaknesses>},
    {40, OnStones<AtariTowardsDeadEnd>},
    {41, OnStones<AtariTowardsWaitingStone>},
    {42, OnStones<BlockOrMonkeyJump>, {.afterMove = 10, .maxDepth = 0}},
    {43, OnStones<TurnUnderContactStone>},
    {44, OnStones<UndercutShortChain>, {.maxDepth = 0}},
    {45, OnStones<AtariAttachmentToJump>},
    {46, OnStones<DescendFromContact>},
    {47, OnStones<PlayBetweenTwoJumps>},
    {48, OnStones<HaneAtFootOfBentChain>, {.afterMove = 9}},
    {49, OnStones<RunTowardsTerritory>, {.afterMove = 7}},
    {50, OnStones<TakeJumpUnderChain>, {.afterMove = 8}},
    {51, OnStones<BlockFirstLineHane>, {.afterMove = 9, .maxDepth = 0}},
    {5, OnStones<PushPastBentChain>},
    {52, OnStones<PushWithAtari>, {.afterMove = 5, .maxDepth = 0}},
    {53, OnStones<WedgeAboveEdgeWall>},
};

// The large endgame: moves that enter a territory, or keep the opponent out of one.
constexpr Stage ShapeFallbacksA[] = {
    {1, OnStones<DiagonalBetweenTerritories>},
    {2, OnStones<ClampSecondLineStone>},
    {3, OnStones<HaneWhereBlockFails>, {.afterMove = 7}},
    {4, OnStones<HaneFromShortChain>},
    {5, OnStones<GuardShortEyeShape>},
    {27, OnStones<BlockAtThreeThree>},
    {26, TakeEmptyCorner},
    {6, OnStones<AtariAcrossKnightsMove>},
    {7, OnStones<ShortenDiagonalPartner>},
    {8, OnStones<PushThroughJump>},
    {9, OnStones<SlideBetweenTerritories>, {.afterMove = 7}},
    {10, OnStones<ForceConnectionInside>, {.afterMove = 9}},
    {11, OnStones<ExtendAlongsideStone>},
    {12, OnStones<CrawlOrJumpUnderStone>, {.afterMove = 7}},
    {13, OnStones<HaneUpFromEdge>},
    {14, OnStones<PushOverEdgePair>},
    {15, OnStones<GuardGapBehindHane>},
    {16, OnStones<HaneIntoTerritory>, {.afterMove = 7}},
    {17, OnStones<PushBetweenLooseStones>},
    {18, OnStones<PushTowardsTerritory>},
    {19, OnStones<HaneBetweenTerritories>},
    {20, OnStones<JumpAlongSecondLine>},
    {21, OnStones<WedgeBesideTerritory>},
    {22, OnStones<PlaceBehindHane>},
    {23, OnStones<SettleStoneInAtari>},
    {24, OnStones<GuardSmallEdgeSpace>},
    {25, OnStones<AdvanceOrBlockAlongEdge>},
    {28, OnStones<CrawlIntoCorner>},
};

// What the score calls for, then the weak spots of the borders.
constexpr Stage ShapeFallbacksB[] = {
    {1, PlaySafeWhenAhead},
    {2, OnStones<CutWhenBehind>},
    {14, OnStones<PlayUnderLoneGuard>},
    {16, OnStones<GuardJumpThatFailsToHold>},
    {20, OnStones<LinkUnderneath>},
    {18, OnStones<TakeTwoOnePoint>},
    {3, OnStones<DescendToCloseTerritory>},
    {4, OnStones<ExtendIntoOpenSpace>, {.afterMove = 15}},
    {5, OnStones<ForestallAtariInside>},
    {10, OnStones<TakeLibertyInKnightsGap>},
    {6, OnStones<PlayAtariThatGainsPoints>, {.afterMove = 15}},
    {7, OnStones<FillJumpBeforeTerritory>, {.afterMove = 15}},
    {8, OnStones<FillLastOutsideLiberty>},
    {11, OnStones<GuardPressedJump>},
    {9, OnStones<DescendBesideShortPair>},
    {13, OnStones<BlockOrJumpUnderPair>},
    {15, OnStones<PlayUnderEndOfRow>},
    {17, OnStones<GuardLooseJump>},
    {19, OnStones<BlockBeforeLibertiesRunOut>},
    {21, OnStones<DescendWithTwoLiberties>},
};

// The small endgame: moves worth a point or two, and at last the kos.
constexpr Stage RuleList[] = {
    {21, OnStones<PlayAtariLibertyByTerritory>},
    {1, OnStones<FillPeepedJumpOnBorder>},
    {2, OnChains<AtariFromOutside>},
    {30, OnStones<WedgeIntoFacingJump>},
    {20, OnStones<CloseTwoPointGap>},
    {3, OnStones<JumpUnderShortChain>},
    {23, OnStones<ExtendOutsideWithGain>},
    {31, OnStones<ConnectTwoTwoStone>},
    {28, OnStones<HaneAtBorder>},
    {4, OnStones<PlayPointOfAttack>},
    {5, OnStones<PlayAtariLiberty>},
    {6, OnChains<ConnectOutside>},
    {22, OnFreePoints<TakePointNearTerritory>},
    {7, OnStones<SecureBorderPoint>},
    {8, OnChains<TakeOutsideLibertyOfThree>},
    {9, OnStones<WedgeBetweenTerritories>},
    {10, OnStones<HaneOrDescendAtBorder>},
    {11, OnStones<HaneAtClosedBorder>},
    {12, OnStones<CrawlAlongEdge>},
    {13, OnStones<FillJumpThatIsHardToBlock>},
    {14, OnStones<ExtendOutside>},
    {26, OnStones<CloseMouth>},
    {15, OnStones<CompleteEye>},
    {25, OnStones<FinishOneSidedBorder>},
    {29, OnStones<GuardWaysPastStone>},
    {24, OnChains<ConnectBesideSoleOutlet>},
    {16, OnStones<TakeDecidingDiagonal>},
    {17, OnStones<TakeOtherOneTwoPoint>},
    {27, OnStones<SettleKoWithCut>},
    {18, OnStones<SettleKo>},
    {19, OnStones<PlayAtLastKo>},
};

// Nothing is left to gain: mend what has to be mended, and fill the neutral points.
constexpr Stage LastResorts[] = {
    {1, OnChains<FindReinforcingPoint>},     {2, OnStones<FillOwnEyeShapePoint>},
    {3, OnChains<FindDoubleAtariGroupMove>}, {4, OnStones<PrepareToFillLiberty>},
    {5, OnChains<TightenOnWeakChain>},       {6, OnFreePoints<FillUsefulNeutralPoint>},
    {7, OnFreePoints<FillNeutralPoint>},     {8, OnFreePoints<FillAnyOpenPoint>},
};

}  // namespace

// Since this list is consulted at every node, it is the only one whose rows carry maxDepth: 1 for
// stages 23 and 24, and 0 for six others, such as 35 and 52. A new row that reads out captures
// adds its cost at each node unless it is limited likewise. The number says nothing about priority
// here: stage 8 is tried before 7, and stage 5 stands third from the end, after 51.
Hit FindLateShapeMove(GameState& state) { return RunStages(state, LateShapes); }
// DiagonalBetweenTerritories opens this list as stage 1 without limits, though the late shapes
// hold it as stage 35 with afterMove = 7 and maxDepth = 0. The same point can therefore be
// reported under either number, and a stage means something only together with the function that
// returned it.
Hit ChooseShapeFallbackMoveA(GameState& state) { return RunStages(state, ShapeFallbacksA); }
// PlaySafeWhenAhead and CutWhenBehind stand first, so a hit from either hides the border shapes
// below. PlayAtariThatGainsPoints, stage 6, wants territory or another atari beside the liberty,
// and saves the mover's own chain only if the stone played there is not captured. Ataris that it
// turns down can still be met by the wider PlayAtariLiberty in the rule list.
Hit ChooseShapeFallbackMoveB(GameState& state) { return RunStages(state, ShapeFallbacksB); }
// Narrow finders have to stay ahead of the wide ones they share code with. Stage 21 calls the
// finder of stage 5, but only for a stone with territory on a diagonal; were 5 tried first, 21
// could never score. Stage 23 stands before 14, and 27 before 18, for the same reason. Stages 21
// and 5 both pass over ko stones, which leaves those to the three rows at the end.
Hit ChooseRuleListMove(GameState& state) { return RunStages(state, RuleList); }
// Stages 6, 7 and 8 loosen step by step. A point that passes 6 is neutral and safe to fill, so 7
// would accept it as well, and putting 7 first would lose the preference for points that connect
// or cut. Safe means more than two liberties after the play, or else a reading that finds no
// capture: with three liberties nothing is read, with two it is. Stage 7 may also name a different
// point from the one it was given, when a friend of three liberties must be connected first.
Hit ChooseLastResortMove(GameState& state) { return RunStages(state, LastResorts); }

}  // namespace marlowin
