#pragma once

#include "platform/Message.h"

#include <QtGlobal>

#include <string>

// What the model tells the user beside what its features do (pipeline/BuildMessages.h,
// launch/PlayMessages.h). The texts are marked for scripts/update-translations.sh in the
// window's context.
namespace messages {

// A settings write that failed: the window shows it under the settings.
inline Message settingsFailed(std::string reason) {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher", "Could not save the settings: %1"),
                   {Message::verbatim(std::move(reason))});
}

// Why a control cannot be used now (Model::canStartBuild, canAddToSteam, canShowGameLog): the
// window says it at the control, a headless build that cannot start prints it as its failure.
inline Message gameBeingChecked() {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher", "The game is still being checked"));
}
inline Message gameNotFound() {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher", "The game was not found"));
}
inline Message gameNotSupported() {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher", "This copy of the game is not supported"));
}
inline Message gameNotRead() {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher", "The game could not be read"));
}
inline Message compilerNeeded() {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher", "Building needs a C compiler"));
}
inline Message buildUnderWay() {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher", "A build is running"));
}
inline Message noGameLogYet() {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher",
                                     "There is no game log yet; the game writes one when it runs"));
}

} // namespace messages
