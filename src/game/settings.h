#pragma once

#include <string>

#include "rules/colour.h"

namespace marlowin {

// From the weakest to the strongest.
enum class Opponent { Sunaro, Mireta, ProfessorTebbin };

// The choices for a new game. A name that is left empty gets a default.
struct GameSettings {
  bool noKomi = false;
  bool againstComputer = true;

  // Against the computer.
  Colour computerColour = Black;
  Opponent opponent = Opponent::Sunaro;
  std::string userName = {};

  // Between two people.
  std::string blackName = {};
  std::string whiteName = {};
};

}  // namespace marlowin
