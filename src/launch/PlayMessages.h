#pragma once

#include "platform/Message.h"

#include <QtGlobal>

#include <string>

// What a game start tells the user (platform/Message.h). The texts are marked for
// scripts/update-translations.sh in the window's context.
namespace messages {

inline Message gameQuit(int status) {
    return Message(
        QT_TRANSLATE_NOOP("TarnveilLauncher",
                          "The game quit unexpectedly (status %1). The log has details."),
        {Message::verbatim(std::to_string(status))});
}
inline Message gameUnfollowed(int process, std::string command) {
    return Message(
        QT_TRANSLATE_NOOP("TarnveilLauncher",
                          "The launcher no longer follows the game (process %1: %2); "
                          "Play and Build return once it has ended"),
        {Message::verbatim(std::to_string(process)), Message::verbatim(std::move(command))});
}
inline Message unfollowedGameEnded(int process) {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher", "The game (process %1) has ended; the "
                                                         "launcher no longer followed it and "
                                                         "cannot tell how"),
                   {Message::verbatim(std::to_string(process))});
}
inline Message gameLogFailed(std::string reason) {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher", "Could not write the game log: %1"),
                   {Message::verbatim(std::move(reason))});
}
// Why the game cannot start now (GamePlay::canPlay); the first is also why it cannot be added to
// Steam, the second why no build may start.
inline Message gameNotBuiltYet() {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher", "The game is not built yet"));
}
inline Message gameRunsNow() {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher", "The game is running"));
}

} // namespace messages
