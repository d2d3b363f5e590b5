#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "game/commands.h"
#include "game/fake_view.h"
#include "support/diagram.h"

namespace marlowin::test {

// Opens on the centre, then plays what it has been told to, and passes when that runs out.
struct ScriptedEngine : Engine {
  void PrepareForGame(bool /*againstComputer*/) override {}
  Cell ChooseFirstStone(const GameState& /*state*/) override { return CentrePoint; }

  MoveChoice Choose(GameState& /*state*/, const MoveRequest& request) override {
    asked = {request.mover, request.DepthLimit};
    if (request.stopRequested && request.stopRequested()) return {.stopped = true};
    if (script.empty()) return {};
    const Cell move = script.front();
    script.pop_front();
    return {.ChosenMove = move};
  }

  Score Judge(GameState& state) override {
    FillBoard(state.PointStatus, NoStatus);
    for (const auto& [point, status] : verdicts) state.PointStatus[point] = status;
    return {.BlackTotal = 23, .WhiteTotal = 17};
  }

  std::deque<Cell> script;
  std::vector<std::pair<Cell, int>> verdicts;
  std::pair<Colour, int> asked;  // The mover and the depth of the last request.
};

inline const GameSettings TwoPeople = {.againstComputer = false};
inline const GameSettings ComputerWhite = {.computerColour = White};

class Flow : public testing::Test {
 protected:
  void Start(const GameSettings& settings) {
    ResetGame(game);
    view.settings = settings;
    NewGame(game);
    view.TakeLog();
  }

  // Clicks on points, or on Pass: "E5 C3 pass".
  void Play(const std::string& moves) {
    std::istringstream words(moves);
    for (std::string word; words >> word;) {
      if (word == "pass") {
        PassTurn(game);
      } else {
        MoveCursorTo(game, At(word));
        ClickCursorPoint(game);
      }
    }
  }

  // The sounds, pauses and dialogs of one command.
  std::string LogOf(void (*command)(Game&)) {
    view.TakeLog();
    command(game);
    return view.TakeLog();
  }

  const PointLook& Seen(std::string_view point) const { return view.picture[At(point)]; }

  FakeView view;
  ScriptedEngine engine;
  Game game{view, engine};
};

}  // namespace marlowin::test
