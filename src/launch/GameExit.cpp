#include "launch/GameExit.h"

#include "platform/ChildProcess.h"

std::optional<std::string> gameExitMessage(const ExitStatus& status) {
    if (status.succeeded()) {
        return std::nullopt;
    }
    return "The game quit unexpectedly (status " + std::to_string(status.number) +
           "). The log has details.";
}
