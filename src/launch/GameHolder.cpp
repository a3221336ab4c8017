#include "launch/GameHolder.h"

#include "platform/ChildProcess.h"
#include "platform/Descriptor.h"
#include "platform/Files.h"
#include "platform/Os.h"

#include <csignal>

int runGameHolder(const std::vector<std::string>& command) {
    if (command.empty()) {
        return 2;
    }
    // What the launcher handed this process: the lock, then the end to report the start on.
    Descriptor lock(handedDescriptorNumber);
    Descriptor startReport(handedDescriptorNumber + 1);
    ChildSpec game;
    game.program = command.front();
    game.arguments.assign(command.begin() + 1, command.end());
    const StartedChild child = startChild(game);
    if (!child.started()) {
        writeAll(startReport.get(), child.failure->message.data(), child.failure->message.size());
        return 127;
    }
    startReport = Descriptor();
    const ExitStatus status = waitForExit(child.pid);
    lock = Descriptor();
    if (status.bySignal) {
        // The game's crash is the game's: the holder leaves no core of its own.
        os::disableCoreDumps();
        std::signal(status.number, SIG_DFL);
        ::raise(status.number);
    }
    return status.number;
}
