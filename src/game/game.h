#pragma once

#include <string>

#include "game/clocks.h"
#include "game/engine.h"
#include "game/phase.h"
#include "game/view.h"
#include "rules/game_state.h"

namespace marlowin {

struct Players {
  std::string blackName = "Sunaro";
  std::string whiteName = "Sunaro";
  Colour ComputerColour = Empty;  // `Empty` between two people.
  int DepthLimit = BeginnerDepth;

  bool AgainstComputer() const { return ComputerColour != Empty; }
  Colour UserColour() const { return Other(ComputerColour); }
  const std::string& ComputerName() const {
    return ComputerColour == Black ? blackName : whiteName;
  }
};

// Why the computer is to stop thinking.
enum class Stop { None, Back, Close };

// Nothing is renumbered once play is over, so `ChainMap` still says where its stones stood.
struct RemovedChain {
  ChainId chain;
  Colour colour;
};

// All that lasts for one game. A fresh one is the idle window.
struct Match {
  GameState state;
  Phase phase = Phase::Idle;
  Players players;
  Clocks clocks;
  Stop StopRequest = Stop::None;
  FixedList<RemovedChain, MaxChains> removedChains;

  std::string messages;
  bool cursorShown = false;
  bool ShowMoveNumbers = false;
  bool NumbersBeforeJudgement = false;  // They come back when the judgement goes.
};

// The match, and what outlasts it. commands.h lists what can be done with it.
struct Game : Match {
  Game(GameView& gameView, Engine& gameEngine) : view(gameView), engine(gameEngine) {}

  GameView& view;
  Engine& engine;
  Cell cursor = FirstPoint;
  bool AtariWarning = false;
};

}  // namespace marlowin
