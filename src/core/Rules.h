#pragma once

#include "game/GameState.h"
#include "pipeline/BuildState.h"
#include "platform/Message.h"

#include <optional>

// What the user may do now: the rules the window's controls and the headless run share. Each
// gives the reason it refuses, in the user's terms, or nothing when it allows.

// What the rules look at, as the model publishes it.
struct RuleFacts {
    GameState game = GameState::checking;
    bool toolsInstalled = true;
    BuildState build = BuildState::notBuilt();
    bool gameRunning = false;
};

// A build may start when the game is ok, a C compiler is installed, no build runs and the game
// does not run.
std::optional<Message> whyNoBuild(const RuleFacts& facts);
// The game may start when it is built and does not run.
std::optional<Message> whyNoPlay(const RuleFacts& facts);
// The window offers the Steam shortcut once the game is built, so that it starts a game that
// plays.
std::optional<Message> whyNoSteamShortcut(const RuleFacts& facts);
// The game log can be shown once the game has written one, here or in another launcher.
std::optional<Message> whyNoGameLog(bool gameLogWritten);
