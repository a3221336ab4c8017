#pragma once

#include <QtGlobal>

// The texts the launcher composes for the user, with %1 … for what it fills in. The model and the
// headless run use them in English; the window shows them in its language (ui/LocalizedMessage).
// Marked for scripts/update-translations.sh, in the window's context.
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
inline constexpr const char* stampFailed =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "Could not record the build: %1");
inline constexpr const char* gameQuit = QT_TRANSLATE_NOOP(
    "TarnveilLauncher", "The game quit unexpectedly (status %1). The log has details.");
inline constexpr const char* buildLogFailed =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "Could not write the build log: %1");
inline constexpr const char* gameLogFailed =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "Could not write the game log: %1");
// Told on standard error only.
inline constexpr const char* settingsFailed = "Could not save the settings: %1";

// Every template above, for the window to find which one a text was made from.
inline constexpr const char* all[] = {
    copyFailed,  treesOverlap, buildRunning, buildRunningBy, gameRunning,    gameRunningAs,
    buildFailed, buildStopped, stampFailed,  gameQuit,       buildLogFailed, gameLogFailed,
};

} // namespace messages
