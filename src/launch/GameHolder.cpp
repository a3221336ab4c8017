#include "launch/GameHolder.h"

#include "platform/ChildProcess.h"
#include "platform/Descriptor.h"
#include "platform/Files.h"
#include "platform/Os.h"

#include <atomic>
#include <csignal>

namespace {

constexpr int passedOn[] = {SIGHUP, SIGINT, SIGTERM};

// The game, once it runs; the signals the holder is sent go there.
std::atomic<pid_t> runningGame{0};
static_assert(std::atomic<pid_t>::is_always_lock_free, "read in a signal handler");

void passOn(int signal) {
    const pid_t pid = runningGame.load();
    if (pid > 0) {
        ::kill(pid, signal);
    }
}

// Drops what is pending of the signals passed on (ignoring a signal discards it) and installs
// their handler; they stay blocked.
void dropPendingAndPassOn() {
    for (const int signal : passedOn) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) {
            continue; // ignored by whoever started the launcher (nohup): the game ignores it too
        }
        struct sigaction handling {};
        handling.sa_handler = SIG_IGN;
        sigemptyset(&handling.sa_mask);
        ::sigaction(signal, &handling, nullptr);
        handling.sa_handler = passOn;
        handling.sa_flags = SA_RESTART;
        ::sigaction(signal, &handling, nullptr);
    }
}

void unblockPassedOn() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : passedOn) {
        sigaddset(&set, signal);
    }
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

} // namespace

int runGameHolder(const std::vector<std::string>& command) {
    if (command.empty()) {
        return 2;
    }
    dropPendingAndPassOn();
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
    const std::string started = startedGameReport + std::to_string(child.pid);
    writeAll(startReport.get(), started.data(), started.size());
    startReport = Descriptor();
    runningGame.store(child.pid);
    unblockPassedOn();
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
