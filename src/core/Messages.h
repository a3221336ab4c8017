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

// Every template the window shows, for it to find which one a text was made from.
inline constexpr const char* all[] = {
    copyFailed,    treesOverlap, buildRunning,   buildRunningBy, gameRunning,
    gameRunningAs, buildFailed,  buildStopped,   buildStoppedBy, guardKilled,
    stampFailed,   gameQuit,     buildLogFailed, gameLogFailed,  settingsFailed,
};

} // namespace messages
