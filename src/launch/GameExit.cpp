/*
 * Turns a game's exit status into the message the launcher records, or nothing when it succeeded.
 */
#include "launch/GameExit.h"

#include "launch/PlayMessages.h"
#include "platform/ChildProcess.h"

std::optional<Message> gameExitMessage(const ExitStatus& status) {
    if (status.succeeded()) {
        return std::nullopt;
    }
    return messages::gameQuit(status.number);
}
