#include "pipeline/BuildGuard.h"

#include "platform/ChildProcess.h"
#include "platform/Files.h"
#include "platform/Os.h"
#include "platform/ProcessTable.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <ctime>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

void say(const std::string& line) {
    const std::string text = line + "\n";
    writeAll(STDOUT_FILENO, text.data(), text.size());
}

// Everything the guard started, directly or not, that is still alive: its descendants, and what
// is left in its process group where the system hands orphans elsewhere (`os::adoptOrphans`).
std::vector<ProcessEntry> buildProcesses() {
    const pid_t self = ::getpid();
    const std::vector<ProcessEntry> table = os::listProcesses();
    std::vector<ProcessEntry> found = descendantsOf(self, table);
    if (::getpgrp() != self) {
        return found; // a group the guard does not lead is not the build's
    }
    for (const ProcessEntry& entry : table) {
        const auto same = [&](const ProcessEntry& other) { return other.pid == entry.pid; };
        if (entry.group == self && entry.pid != self &&
            std::none_of(found.begin(), found.end(), same)) {
            found.push_back(entry);
        }
    }
    return found;
}

// Reaps every child that has ended; tells whether `script` was among them and how it ended.
void reapEnded(pid_t script, std::optional<int>& scriptStatus) {
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(-1, &status, WNOHANG)) > 0) {
        if (ended == script) {
            scriptStatus = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
        }
    }
}

// Waits for one of the `watched` signals until `until` and returns it, or 0 when none came. A
// child's end (SIGCHLD) ends the wait only when `childEndWakes`: while the build ends, the process
// table is read at most once a wait, since reading it may start a process (ps, platform/Os.h)
// whose own end would wake the guard at once.
int waitForSignal(const sigset_t& watched, Clock::time_point until, bool childEndWakes) {
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::nanoseconds>(until - Clock::now()).count();
        if (left <= 0) {
            return 0;
        }
        const timespec wait{static_cast<time_t>(left / 1'000'000'000),
                            static_cast<long>(left % 1'000'000'000)};
        siginfo_t info{};
        const int signal = ::sigtimedwait(&watched, &info, &wait);
        if (signal < 0) {
            return 0;
        }
        if (signal != SIGCHLD || childEndWakes) {
            return signal;
        }
    }
}

// Ends the guard by `signal`, as the signal would have ended it had it not waited for the build.
int endBy(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::raise(signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    return 128 + signal;
}

void signalProcesses(const std::vector<ProcessEntry>& processes, int signal) {
    for (const ProcessEntry& process : processes) {
        ::kill(process.pid, signal);
    }
}

} // namespace

int runBuildGuard(const std::vector<std::string>& command) {
    if (command.empty()) {
        return 2;
    }
    os::adoptOrphans();
    // Signals are taken one at a time in the loop below. One the guard was started with ignored
    // (nohup's SIGHUP) is left as it is: a blocked signal would arrive although ignored.
    sigset_t watched;
    sigemptyset(&watched);
    for (const int signal : {SIGCHLD, SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction inherited {};
        if (::sigaction(signal, nullptr, &inherited) != 0 || inherited.sa_handler != SIG_IGN) {
            sigaddset(&watched, signal);
        }
    }
    ::sigprocmask(SIG_BLOCK, &watched, nullptr);
    // Its last words go to a launcher that may be gone; it ends the build's processes all the
    // same. The script gets the default back.
    ignoreBrokenPipes();

    ChildSpec script;
    script.program = command.front();
    script.arguments.assign(command.begin() + 1, command.end());
    script.handedDescriptors = {handedDescriptorNumber};
    const StartedChild child = startChild(script);
    if (!child.started()) {
        say(child.failure->message);
        return 127;
    }

    std::optional<int> scriptStatus;
    // The signal that told the guard to end, if one did: the guard ends by it once the build's
    // processes are gone, so that whoever started it learns that the build was stopped.
    int toldBy = 0;
    // Set once every process of the build has been asked to end: then what is left is killed.
    // What starts after the request (a script's clean-up) is not asked again: it has until then.
    std::optional<Clock::time_point> killAt;
    for (;;) {
        reapEnded(child.pid, scriptStatus);
        // Looked at only once the build is ending: a build's compilers come and go all the time.
        const bool ending = toldBy != 0 || scriptStatus;
        const std::vector<ProcessEntry> left =
            ending ? buildProcesses() : std::vector<ProcessEntry>{};
        if (scriptStatus && left.empty()) {
            return toldBy != 0 ? endBy(toldBy) : *scriptStatus;
        }
        if (!killAt && ending) {
            if (toldBy == 0) {
                for (const ProcessEntry& process : left) {
                    say("Ending a process the build left running: " + std::to_string(process.pid) +
                        " (" + process.command + ")");
                }
            }
            signalProcesses(left, SIGTERM);
            killAt = Clock::now() + buildStopGrace;
        } else if (killAt && Clock::now() >= *killAt) {
            signalProcesses(left, SIGKILL);
        }
        const int signal =
            waitForSignal(watched, Clock::now() + std::chrono::milliseconds(100), !ending);
        if (toldBy == 0 && endsABuild(signal)) {
            toldBy = signal;
            say(std::string("Asked to stop (") + ::strsignal(signal) +
                "): ending the build's processes");
        }
    }
}
