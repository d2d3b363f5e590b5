#include "engine/analysis/seki.h"

#include "engine/analysis/chain_surroundings.h"
#include "engine/analysis/eyes/dead_shapes.h"
#include "engine/analysis/group_marks.h"
#include "engine/analysis/point_tests.h"
#include "engine/reading/chain_relations.h"
#include "engine/reading/neighbours.h"
#include "engine/reading/shape.h"

namespace marlowin::analysis {
namespace {

// --- Verdicts ---

template <class Cells>
void SetStatus(GameState& state, const Cells& stones, int status, int keyPoint) {
  for (const Cell stone : stones) {
    state.PointStatus[stone] = status;
    state.KeyPoint[stone] = keyPoint;
  }
}

void DeclareSeki(GameState& state, int firstMark, int secondMark) {
  for (const int mark : {firstMark, secondMark}) {
    SetStatus(state, StonesOfGroup(state, mark), Seki, key::SekiStone);
  }
}

// Two eyeless groups both count as alive, and their liberties belong to nobody.
void MergeStatusCodes(GameState& state, int firstMark, int secondMark) {
  const auto isOfSecond = [&](Cell cell) { return state.PointStatus[cell] == secondMark; };
  for (const int mark : {firstMark, secondMark}) {
    for (const Cell stone : StonesOfGroup(state, mark)) {
      for (const Cell point : Neighbours(stone)) {
        if (!IsEmpty(state, point) || state.PointStatus[point] == LibertyMark) continue;
        const bool isShared = mark == firstMark && AnyOf(Neighbours(point), isOfSecond);
        state.PointStatus[point] = isShared ? LibertyMark : NoStatus;
      }
    }
    AddEyeValue(state, mark, ManyEyes);
  }
}

// Stones get their seki mark as soon as they are looked at, so that they are looked at only once.
template <class Cells>
void MarkAsExamined(GameState& state, const Cells& stones) {
  for (const Cell stone : stones) state.KeyPoint[stone] = key::SekiStone;
}

// Those that are still eyeless afterwards lose it again.
void UnmarkEyelessStones(GameState& state) {
  for (const Cell stone : StonesNewestFirst(state)) {
    if (EyeDigit(state.PointStatus[stone]) == NoEye) state.KeyPoint[stone] = key::None;
  }
}

// --- Two chains with two liberties each ---

bool TouchesOnlyTwoLibertyChains(const Point& point) {
  return AllOf(point.Neighbours(),
               [](const Point& cell) { return !cell.IsStone() || cell.Liberties() == 2; });
}

bool IsSelfAtariForBoth(const Point& point) {
  return point.LibertiesIfOwn() == 1 && point.LibertiesIfOther() == 1;
}

// The first opposing stone next to `liberty` that qualifies, if all that do are of one group.
template <class Qualifies>
Cell FindRival(const Point& liberty, Qualifies qualifies) {
  Cell rival = NoPoint;
  for (const Point& stone : liberty.Neighbours()) {
    if (!stone.IsOther() || !qualifies(stone)) continue;
    if (rival == NoPoint) rival = stone;
    if (stone.Status() != liberty.At(rival).Status()) return NoPoint;
  }
  return rival;
}

bool IsEyelessTwoLibertyChain(const Point& stone) {
  return stone.Liberties() == 2 && IsEnclosedAndEyeless(stone.Status()) && stone.Size() > 1;
}

// A small chain inside a single group holds a seki only if its capture leaves a dead shape.
bool CanHoldSeki(GameState& state, const Point& stone) {
  return stone.EnclosingGroup() == NoStatus || stone.Size() > 6 ||
         (stone.Size() > 2 && eyes::IsDeadShapeBySize(state, stone));
}

void JudgeMutualTwoLibertySeki(GameState& state, const Point& stone) {
  MarkAsExamined(state, StonesOfGroup(state, stone.Status()));
  const Point first = stone.TwoLibA();
  const Point second = stone.TwoLibB();
  if (!TouchesOnlyTwoLibertyChains(first)) return;

  const Point rival = stone.At(FindRival(first, IsEyelessTwoLibertyChain));
  if (rival == NoPoint) return;
  MarkAsExamined(state, StonesOfGroup(state, rival.Status()));

  const auto isThirdParty = [&](const Point& cell) {
    return cell.IsOther() && (cell.Liberties() != 2 || cell.Status() != rival.Status());
  };
  if (IsSelfAtariForBoth(first) && NoneOf(second.Neighbours(), isThirdParty) &&
      IsSelfAtariForBoth(second) && CanHoldSeki(state, stone) && CanHoldSeki(state, rival)) {
    MergeStatusCodes(state, stone.Status(), rival.Status());
  }
}

// Once the stones in atari that end at `end` are taken, its far diagonals leave a real eye there.
bool LeavesRealEye(const Point& end, Cell before) {
  const int spoilers = CountOf(Flanks(end, end + (end - before)),
                               [&](Cell cell) { return end.At(cell).IsOwn(libs > 1); });
  return spoilers < (end.Line() == 1 ? 1 : 2);
}

// Whether `chain` can capture anything besides the stones `first` and `last`, which are in atari.
bool HasOtherCapture(GameState& state, ChainId chain, Cell first, Cell last) {
  state.Liberties[first] = state.Liberties[last] = 0;
  const bool found = FindCapturableNeighbour(state, state.Board[first], chain) != 0;
  state.Liberties[first] = state.Liberties[last] = 1;
  return found;
}

// The rival has no eye yet, but its inner `liberty` is the last one of a stone or two that it will
// capture for an eye. Those are written off, and counted for the rival.
bool GiveUpAtariStonesInSeki(GameState& state, ChainId rival, const Point& liberty) {
  const auto isInAtari = [&](Cell cell) { return liberty.At(cell).IsOwn(libs == 1); };
  const auto isRivalWall = [&](Cell cell) {
    return liberty.At(cell).IsOffBoard() || liberty.At(cell).IsOther(libs == 2);
  };
  const Point first = liberty.At(FirstOf(Neighbours(liberty), isInAtari));
  if (first == NoPoint || first.Size() > 2 || CountOf(Neighbours(liberty), isRivalWall) != 3) {
    return false;
  }
  const bool isPair = first.Size() == 2;
  const Point last = isPair ? first.At(FindNeighbourOfColour(state, first.Own(), first)) : first;
  if (!LeavesRealEye(last, isPair ? first : liberty) ||
      HasOtherCapture(state, rival, first, last)) {
    return false;
  }
  SetStatus(state, std::array{first, last}, Settled, key::SekiSacrifice);
  (first.Own() == Black ? state.WhiteExtra : state.BlackExtra) += isPair ? 3 : 1;
  return true;
}

// One eye against one eye, with a liberty between them.
void JudgeSharedLibertySeki(GameState& state, const Point& stone) {
  const Point shared = stone.TwoLibA().Status() < EyeRegionTemp ? stone.TwoLibA() : stone.TwoLibB();
  if (shared.Status() >= EyeRegionTemp || !TouchesOnlyTwoLibertyChains(shared) ||
      !IsSelfAtariForBoth(shared) ||
      FindCapturableNeighbour(state, stone.Other(), stone.Chain()) != 0) {
    return;
  }
  const Point rival = stone.At(FindRival(shared, [](const Point& at) { return at.IsEnclosed(); }));
  if (rival == NoPoint) return;

  const int rivalEyes = EyeDigit(rival.Status());
  const Point rivalLiberty = rival.LibertyBesides(shared);
  if (rivalEyes == OneEye) {
    if (FindCapturableNeighbour(state, stone.Own(), rival.Chain()) != 0) return;
    state.PointStatus[rivalLiberty] = NoStatus;
  } else if (rivalEyes != NoEye || !GiveUpAtariStonesInSeki(state, rival.Chain(), rivalLiberty)) {
    return;
  }
  state.PointStatus[stone.LibertyBesides(shared)] = NoStatus;
  DeclareSeki(state, rival.Status(), stone.Status());
}

// --- A group inside another ---

// The outer group could break the seki by capturing somewhere else.
bool TouchesOtherDyingGroup(const Point& stone, int innerMark) {
  return AnyOf(stone.Neighbours(), [&](const Point& cell) {
    return cell.IsOther() && cell.Status() != innerMark && IsEnclosedAndDying(cell.Status());
  });
}

// An eye of one or two points, close to the rival, in which the owner gains no liberty.
bool IsSekiEye(const Point& stone, const Point& eye, int rivalMark) {
  const auto isRival = [&](Cell cell) { return stone.At(cell).Status() == rivalMark; };
  return eye.EyeSize() <= 2 &&
         (AnyOf(Flanks(eye, stone), isRival) || AnyOf(Flanks(eye, eye + (eye - stone)), isRival)) &&
         eye.LibertiesIfOwn() == 2;
}

// A liberty between the two groups alone, which the side that looks at it cannot fill.
bool IsSekiLiberty(const Point& liberty, int outerMark, int innerMark) {
  const auto isOfThirdGroup = [&](const Point& cell) {
    return cell.IsStone() && cell.Status() != outerMark && cell.Status() != innerMark;
  };
  if (AnyOf(liberty.Neighbours(), isOfThirdGroup)) return false;
  const int liberties = liberty.LibertiesIfOwn();
  return liberties == 1 ||
         (liberties == 2 && IsSelfAtariBesidePoint(liberty.State(), liberty.Own(), liberty));
}

// `chain` must be the first chain of the inner group that has an enclosing group.
bool IsSekiPair(const GameState& state, int outerMark, int innerMark, ChainId chain) {
  bool hasEye = false;
  for (const Cell cell : StonesNewestFirst(state)) {
    const Shape stone(state, cell);
    const bool isOuter = stone.Status() == outerMark;
    if (!isOuter && stone.Status() != innerMark) continue;

    if (stone.Liberties() != 2) return false;
    if (stone.EnclosingGroup() != NoStatus && (isOuter || stone.Chain() < chain)) return false;
    if (isOuter && TouchesOtherDyingGroup(stone, innerMark)) return false;

    for (const Point& liberty : stone.Neighbours()) {
      if (!liberty.IsEmpty()) continue;
      const bool isEye = liberty.Status() >= EyeRegionTemp;
      if (isEye ? !IsSekiEye(stone, liberty, isOuter ? innerMark : outerMark)
                : !IsSekiLiberty(liberty, outerMark, innerMark)) {
        return false;
      }
      hasEye = hasEye || isEye;
    }
  }
  return hasEye;
}

void NeutraliseSekiLiberties(GameState& state, int mark) {
  for (const Cell stone : StonesOfGroup(state, mark)) {
    for (const Cell point : Neighbours(stone)) {
      if (IsEmpty(state, point)) state.PointStatus[point] = NeutralRegion;
    }
  }
}

// The eyeless group round the chain through `stone`, if it touches no other eyeless group.
int FindSoleEnclosingGroup(const GameState& state, const Point& stone) {
  const int outerMark =
      FindEnclosingGroup(state, stone.Other(), StonesOfChain(state, stone.Chain()));
  const auto isOtherPrey = [&](Cell cell) {
    const int status = state.PointStatus[cell];
    return stone.At(cell).IsOwn() && IsEnclosedAndEyeless(status) && status != stone.Status();
  };
  const bool isSole = IsEnclosedAndEyeless(outerMark) &&
                      !AnyNeighbourOf(StonesOfGroup(state, outerMark), isOtherPrey);
  return isSole ? outerMark : NoStatus;
}

// --- The corner ---

// The eye of the group round the corner, when that group has few liberties besides.
TwoPointEye FindCrampedEye(const GameState& state, const Shape& corner) {
  const Point left = corner(1, 2);
  const Point upper = corner(2, 1);
  if (corner(2, 2).IsOther() && left.Liberties() == 3) {
    return FindTwoPointEyeBesideChain(state, corner.Other(), left.Chain());
  }
  if (corner(2, 2).IsEmpty() && left.Liberties() + upper.Liberties() == 5) {
    return FindTwoPointEyeBesideChains(state, corner.Other(), left.Chain(), upper.Chain());
  }
  return {};
}

}  // namespace

void ReviseTwoLibertyChains(GameState& state) {
  for (const Cell cell : StonesNewestFirst(state)) {
    const Shape stone(state, cell);
    if (IsEyelessTwoLibertyChain(stone) && stone.KeyPoint() == key::None) {
      JudgeMutualTwoLibertySeki(state, stone);
    }
  }
  for (const Cell cell : EachChainOnce(state)) {
    const Shape stone(state, cell);
    if (stone.Liberties() == 2 && stone.KeyPoint() == key::None && stone.IsEnclosed() &&
        EyeDigit(stone.Status()) == OneEye) {
      JudgeSharedLibertySeki(state, stone);
    }
  }
  UnmarkEyelessStones(state);
}

void DetectSeki(GameState& state) {
  for (const Cell cell : EachChainOnce(state)) {
    const Shape stone(state, cell);
    const int innerMark = stone.Status();
    const int outerMark = stone.EnclosingGroup();
    if (stone.Liberties() == 2 && IsEnclosed(innerMark) && IsEnclosed(outerMark) &&
        IsSekiPair(state, outerMark, innerMark, stone.Chain())) {
      NeutraliseSekiLiberties(state, outerMark);
      NeutraliseSekiLiberties(state, innerMark);
      DeclareSeki(state, innerMark, outerMark);
    }
  }
}

void JudgeEnclosedChainShapes(GameState& state) {
  for (const Cell cell : StonesNewestFirst(state)) {
    const Shape stone(state, cell);
    if (!IsEnclosedAndEyeless(stone.Status()) || stone.KeyPoint() != key::None ||
        IsInKnownShape(stone)) {
      continue;
    }
    MarkAsExamined(state, StonesOfChain(state, stone.Chain()));
    const int outerMark = FindSoleEnclosingGroup(state, stone);
    if (outerMark != NoStatus && eyes::IsDeadShapeBySize(state, stone)) {
      MergeStatusCodes(state, stone.Status(), outerMark);
    }
  }
  UnmarkEyelessStones(state);
}

//   + - - - -
//   | . O
//   | O . X
//   |   X
void CorrectCornerStatus(GameState& state, Colour colour) {
  for (const Orientation orientation : {I, V, R1, A}) {
    const Shape at = Corner(state, orientation, colour);
    const int outerEyes = EyeDigit(at(1, 2).Status());
    const bool fits = at(0, 1).IsOwn(libs == 2) && at(1, 0).IsOwn(libs == 2) &&
                      at.AreEmpty({{0, 0}, {1, 1}}) && at.AreOther({{1, 2}, {2, 1}}) &&
                      EyeDigit(at(0, 1).Status()) == HalfEye &&
                      (outerEyes == ManyEyes || outerEyes == ManyEyes + HalfEye) &&
                      at(1, 1).LibertiesIfOther() == 2;
    if (!fits) continue;

    const TwoPointEye eye = FindCrampedEye(state, at);
    if (!eye || at.At(eye.point).LibertiesIfOther() != 2) continue;

    state.PointStatus[at(0, 0)] = state.PointStatus[at(1, 1)] = NoStatus;
    state.PointStatus[eye.point] = CancelledTerritory;
    if (const Cell rest = FindEmptyNeighbour(state, eye.point)) {
      state.PointStatus[rest] = CancelledTerritory;
    }
    for (const Point& stone : {at(0, 1), at(1, 0)}) {
      SetStatus(state, StonesOfChain(state, stone.Chain()), Settled, key::SekiStone);
    }
  }
}

}  // namespace marlowin::analysis
