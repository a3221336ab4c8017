#pragma once

#include "game/GameState.h"
#include "pipeline/BuildState.h"

#include <string>

// The texts the headless run prints for these values. A stopped build reads as a failed one, so
// that scripts need to know one case only.
std::string gameStateText(GameState state);
std::string buildStateText(const BuildState& state);

// A message in double quotes, with backslash before each double quote and backslash, and line
// feed, carriage return and tab written as \n, \r and \t.
std::string quotedText(const std::string& message);
