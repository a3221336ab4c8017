#include "launch/GamePlay.h"

#include "commandline/CommandLine.h"
#include "launch/GameExit.h"
#include "launch/GameHolder.h"
#include "launch/PlayMessages.h"
#include "platform/ChildProcess.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/FollowedProcess.h"
#include "platform/Os.h"
#include "platform/Paths.h"
#include "platform/ProcessTable.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

extern char** environ;

namespace {

// The game's process id from the holder's start report (launch/GameHolder.h); nothing when the
// report tells why the game could not start.
std::optional<pid_t> startedGame(std::string_view report) {
    if (!report.starts_with(startedGameReport)) {
        return std::nullopt;
    }
    const std::string_view number = report.substr(std::string_view(startedGameReport).size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), pid);
    if (error != std::errc{} || end != number.data() + number.size() || pid <= 0) {
        return std::nullopt;
    }
    return pid;
}

// How process lists show the process `pid`; empty when it has gone.
std::string commandOf(pid_t pid) {
    const auto process = processWithId(pid, os::listProcesses());
    return process ? process->command : std::string{};
}

} // namespace

GamePlay::GamePlay(PlayPlaces places, Events events)
    : places_(std::move(places)), events_(std::move(events)) {}

// The game's holder keeps a shared lock on the working copy while the game runs, so that no build
// stages over it, whichever launcher asks.
EnvironmentMap GamePlay::environment(const LaunchOptions& options) {
    return launchEnvironment(environmentFromEntries(environ), options);
}

void GamePlay::start(const LaunchOptions& options) {
    if (running_) {
        return;
    }
    // One handle for both streams, so that what the game prints on either lands in order. A new
    // file each time: games an earlier start left running keep writing to their own.
    const Descriptor log(events_.openLog());

    const std::string& executable = places_.builtExecutable;
    // The game starts through a holder of the working copy's lock, which ends with the game:
    // what the game leaves running does not keep builds out.
    Descriptor startReport;
    Descriptor startReportEnd;
    if (const int error = os::openPipe(startReport, startReportEnd)) {
        publish(lastExit_, std::optional(Message::verbatim(std::strerror(error))));
        return;
    }
    ChildSpec request;
    request.program = os::programToRestart();
    request.programName = os::executablePath(); // what process lists show of its command
    request.arguments = {optionWord(Option::holdGame), executable};
    request.workingDirectory = removeLastPathComponent(executable);
    request.environment = environmentEntries(environment(options));
    if (log.valid()) {
        request.standardOutput = StreamTarget::to(log.get());
        request.standardError = StreamTarget::to(log.get());
    }
    request.ownSession = true;
    // A hang-up or interrupt of the launcher's terminal that comes while the holder is being
    // started reaches it while it is still in the launcher's process group: it stays pending, and
    // the holder drops it (launch/GameHolder.h) instead of dying before the game starts.
    request.blockedSignals = {SIGHUP, SIGINT, SIGTERM};
    // The launcher holds the lock too while it follows the game, so that a game whose holder is
    // killed keeps builds out while this launcher knows it runs.
    auto gameRuns = std::make_unique<FolderLock>(places_.workingCopy, FolderLock::Mode::shared);
    // Without a lock (a file system that has none) the holder gets the null device in its place.
    request.handedDescriptors = {gameRuns->descriptor(), startReportEnd.get()};
    StartedChild child = startChild(request);
    startReportEnd = Descriptor();
    std::optional<pid_t> game;
    if (child.started()) {
        // The game's process id once the game has started; else why it could not. The holder
        // then ends at once.
        std::string report;
        char buffer[512];
        long got = 0;
        while ((got = readSome(startReport.get(), buffer, sizeof buffer)) > 0) {
            report.append(buffer, static_cast<std::size_t>(got));
        }
        game = startedGame(report);
        if (!game) {
            whenExited(child.pid, [](ExitStatus) {});
            child = {-1, Failure{report.empty() ? std::strerror(ECHILD) : std::move(report)}};
        }
    }
    if (!child.started()) {
        publish(lastExit_, std::optional(Message::verbatim(child.failure->message)));
        return;
    }
    publish(running_, true);
    publish(lastExit_, std::optional<Message>());
    held_ = std::move(gameRuns);
    // Known while the holder runs: the game is its child until then.
    auto followed = std::make_shared<const FollowedProcess>(*game);
    whenExited(child.pid, [play = self_.ref(), followed](ExitStatus status) {
        if (status.bySignal && followed->runs()) {
            // The holder was killed: the game runs on without it.
            WeakSelf<GamePlay>::post(play, [pid = followed->pid()](GamePlay& self) {
                self.publish(self.lastExit_,
                             std::optional(messages::gameUnfollowed(pid, commandOf(pid))));
            });
            followed->waitForEnd();
            WeakSelf<GamePlay>::post(play, [pid = followed->pid()](GamePlay& self) {
                self.ended(messages::unfollowedGameEnded(pid));
            });
            return;
        }
        WeakSelf<GamePlay>::post(play,
                                 [status](GamePlay& self) { self.ended(gameExitMessage(status)); });
    });
}

void GamePlay::ended(std::optional<Message> exit) {
    held_.reset();
    publish(running_, false);
    publish(lastExit_, std::move(exit));
    events_.ended();
}
