#include "launch/GamePlay.h"

#include "launch/GameExit.h"
#include "platform/ChildProcess.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/HelperOptions.h"
#include "platform/Os.h"
#include "platform/Paths.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

extern char** environ;

GamePlay::GamePlay(PlayPlaces places, Events events)
    : places_(std::move(places)), events_(std::move(events)) {}

bool GamePlay::canPlay(bool built, std::string* whyNot) const {
    const char* reason = !built ? "not built" : running_ ? "the game is running" : nullptr;
    if (reason != nullptr && whyNot != nullptr) {
        *whyNot = reason;
    }
    return reason == nullptr;
}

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
        publish(lastExit_, std::optional<std::string>(std::strerror(error)));
        return;
    }
    ChildSpec request;
    request.program = os::programToRestart();
    request.programName = os::executablePath(); // what process lists show of its command
    request.arguments = {gameHolderOption, executable};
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
    const FolderLock gameRuns(places_.workingCopy, FolderLock::Mode::shared);
    // Without a lock (a file system that has none) the holder gets the null device in its place.
    request.handedDescriptors = {gameRuns.descriptor(), startReportEnd.get()};
    StartedChild child = startChild(request);
    startReportEnd = Descriptor();
    if (child.started()) {
        // Empty once the game has started; else why it could not. The holder then ends at once.
        std::string failure;
        char buffer[512];
        long got = 0;
        while ((got = readSome(startReport.get(), buffer, sizeof buffer)) > 0) {
            failure.append(buffer, static_cast<std::size_t>(got));
        }
        if (!failure.empty()) {
            whenExited(child.pid, [](ExitStatus) {});
            child = {-1, Failure{std::move(failure)}};
        }
    }
    if (!child.started()) {
        publish(lastExit_, std::optional<std::string>(child.failure->message));
        return;
    }
    publish(running_, true);
    publish(lastExit_, std::optional<std::string>());
    whenExited(child.pid, [play = self_.ref()](ExitStatus status) {
        WeakSelf<GamePlay>::post(play, [status](GamePlay& self) {
            self.publish(self.running_, false);
            self.publish(self.lastExit_, gameExitMessage(status));
            self.events_.ended();
        });
    });
}
