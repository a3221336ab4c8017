#include "pipeline/BuildGuard.h"

#include "platform/ChildProcess.h"
#include "platform/Files.h"
#include "platform/ProcessTable.h"

#include <csignal>
#include <ctime>
#include <optional>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

void say(const std::string& line) {
    const std::string text = line + "\n";
    writeAll(STDOUT_FILENO, text.data(), text.size());
}

// Everything the guard started, directly or not, that is still alive.
std::vector<ProcessEntry> buildProcesses() {
    return descendantsOf(::getpid(), listProcesses());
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
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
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
    bool toldToEnd = false;
    // Set once every process of the build has been asked to end: then what is left is killed.
    // What starts after the request (a script's clean-up) is not asked again: it has until then.
    std::optional<Clock::time_point> killAt;
    for (;;) {
        reapEnded(child.pid, scriptStatus);
        // Looked at only once the build is ending: a build's compilers come and go all the time.
        const bool ending = toldToEnd || scriptStatus;
        const std::vector<ProcessEntry> left =
            ending ? buildProcesses() : std::vector<ProcessEntry>{};
        if (scriptStatus && left.empty()) {
            return *scriptStatus;
        }
        if (!killAt && ending) {
            if (!toldToEnd) {
                // Nothing of the build runs any more that the lock must protect.
                ::flock(handedDescriptorNumber, LOCK_UN);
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
        timespec wait{0, 100'000'000};
        siginfo_t info{};
        const int signal = ::sigtimedwait(&watched, &info, &wait);
        toldToEnd = toldToEnd || signal == SIGTERM || signal == SIGINT || signal == SIGHUP;
    }
}
