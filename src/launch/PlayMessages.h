#pragma once

#include <QtGlobal>

// The texts a game start composes for the user, with %1 for what it fills in; in English, which
// the window shows in its language (ui/text/LocalizedMessage). Marked for
// scripts/update-translations.sh, in the window's context.
namespace messages {

inline constexpr const char* gameQuit = QT_TRANSLATE_NOOP(
    "TarnveilLauncher", "The game quit unexpectedly (status %1). The log has details.");
inline constexpr const char* gameUnfollowed = QT_TRANSLATE_NOOP(
    "TarnveilLauncher", "The launcher no longer follows the game (process %1: %2); Play and Build "
                        "return once it has ended");
inline constexpr const char* unfollowedGameEnded = QT_TRANSLATE_NOOP(
    "TarnveilLauncher",
    "The game (process %1) has ended; the launcher no longer followed it and cannot tell how");
// Why the game cannot start now (GamePlay::canPlay); the headless run prints them after
// "could not start: ".
inline constexpr const char* notBuilt = QT_TRANSLATE_NOOP("TarnveilLauncher", "not built");
inline constexpr const char* gameStillRunning =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "the game is running");
inline constexpr const char* gameLogFailed =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "Could not write the game log: %1");

} // namespace messages
