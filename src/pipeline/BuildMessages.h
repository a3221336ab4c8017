#pragma once

#include <QtGlobal>

// The texts a build composes for the user, with %1 … for what it fills in; in English, which the
// window shows in its language (ui/text/LocalizedMessage). Marked for
// scripts/update-translations.sh, in the window's context.
namespace messages {

inline constexpr const char* copyFailed =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "Could not copy the sources: %1");
inline constexpr const char* treesOverlap =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "The working copy %1 and the shipped sources %2 are the "
                                          "same folder or lie one inside the other; nothing was "
                                          "changed");
inline constexpr const char* buildRunning = QT_TRANSLATE_NOOP(
    "TarnveilLauncher", "Another build is running in %1; try again once it has ended");
inline constexpr const char* buildRunningBy =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "Another build is running in %1; try again once it has "
                                          "ended, or end process %2 (%3)");
inline constexpr const char* gameRunning =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "The game is running from %1; quit it, then build again");
inline constexpr const char* gameRunningAs =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "The game is running from %1; quit it (process %2: %3), "
                                          "then build again");
inline constexpr const char* buildFailed =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "The build failed (see the build log)");
inline constexpr const char* buildStopped =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "The build was stopped");
inline constexpr const char* buildStoppedBy =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "The build was stopped from outside the launcher (%1)");
inline constexpr const char* guardKilled =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "The process %1 that watched over the build was ended "
                                          "(%2); the build’s processes were asked to end");
inline constexpr const char* stampFailed =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "Could not record the build: %1");
inline constexpr const char* buildLogFailed =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "Could not write the build log: %1");

} // namespace messages
