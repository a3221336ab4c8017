#pragma once

#include "platform/Message.h"

#include <QtGlobal>

// What the game check tells the user (platform/Message.h). The texts are marked for
// scripts/update-translations.sh in the window's context.
namespace messages {

// The folder chooser's prompt when the user chooses the game.
inline Message chooseTheGame() {
    return Message(QT_TRANSLATE_NOOP("TarnveilLauncher",
                                     "Choose \u201CTarnveil Remastered.app\u201D from your Steam "
                                     "library"));
}

} // namespace messages
