#pragma once

#include "launch/PlayMessages.h"
#include "pipeline/BuildMessages.h"

#include <QtGlobal>

// The texts the launcher composes for the user (pipeline/BuildMessages.h,
// launch/PlayMessages.h): the model and the headless run use them in English; the window shows
// them in its language (ui/text/LocalizedMessage).
namespace messages {

// A settings write that failed: the window shows it under the settings.
inline constexpr const char* settingsFailed =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "Could not save the settings: %1");

// Why a control cannot be used now (Model::canStartBuild, canAddToSteam, canShowGameLog): the
// window says it at the control, a headless build that cannot start prints it as its failure.
inline constexpr const char* gameBeingChecked =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "The game is still being checked");
inline constexpr const char* gameNotFound =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "The game was not found");
inline constexpr const char* gameNotSupported =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "This copy of the game is not supported");
inline constexpr const char* gameNotRead =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "The game could not be read");
inline constexpr const char* compilerNeeded =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "Building needs a C compiler");
inline constexpr const char* buildUnderWay =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "A build is running");
inline constexpr const char* gameRunsNow =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "The game is running");
inline constexpr const char* gameNotBuiltYet =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "The game is not built yet");
inline constexpr const char* noGameLogYet = QT_TRANSLATE_NOOP(
    "TarnveilLauncher", "There is no game log yet; the game writes one when it runs");

// Every template the window shows, for it to find which one a text was made from.
inline constexpr const char* all[] = {
    copyFailed,    treesOverlap,     buildRunning,        buildRunningBy, gameRunning,
    gameRunningAs, buildFailed,      buildStopped,        buildStoppedBy, guardKilled,
    stampFailed,   gameQuit,         buildLogFailed,      gameLogFailed,  settingsFailed,
    notBuilt,      gameStillRunning, gameBeingChecked,    gameNotFound,   gameNotSupported,
    gameNotRead,   compilerNeeded,   buildUnderWay,       gameRunsNow,    gameNotBuiltYet,
    noGameLogYet,  gameUnfollowed,   unfollowedGameEnded,
};

} // namespace messages
