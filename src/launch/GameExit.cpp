#include "launch/GameExit.h"

#include "launch/PlayMessages.h"
#include "platform/ChildProcess.h"
#include "platform/ComposedText.h"

std::optional<std::string> gameExitMessage(const ExitStatus& status) {
    if (status.succeeded()) {
        return std::nullopt;
    }
    return composeText(messages::gameQuit, {std::to_string(status.number)});
}
