#include "launch/GameHolder.h"

#include "platform/ChildProcess.h"
#include "platform/Files.h"
#include "platform/Os.h"

#include <csignal>
#include <unistd.h>

int runGameHolder(const std::vector<std::string>& command) {
    if (command.empty()) {
        return 2;
    }
    ChildSpec game;
    game.program = command.front();
    game.arguments.assign(command.begin() + 1, command.end());
    const StartedChild child = startChild(game);
    constexpr int startReport = handedDescriptorNumber + 1;
    if (!child.started()) {
        writeAll(startReport, child.failure->message.data(), child.failure->message.size());
        return 127;
    }
    ::close(startReport);
    const ExitStatus status = waitForExit(child.pid);
    ::close(handedDescriptorNumber);
    if (status.bySignal) {
        // The game's crash is the game's: the holder leaves no core of its own.
        os::disableCoreDumps();
        std::signal(status.number, SIG_DFL);
        ::raise(status.number);
    }
    return status.number;
}
