#include "core/Locations.h"
#include "core/Model.h"
#include "launch/GameExit.h"
#include "launch/GameHolder.h"
#include "launch/HelperProcesses.h"
#include "launch/LaunchEnvironment.h"
#include "launch/PlayMessages.h"
#include "platform/ChildProcess.h"
#include "platform/Descriptor.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/Os.h"
#include "platform/Paths.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// The game runs in a session of its own and holds nothing of the launcher's but its standard
// input: neither the launcher's end nor a terminal's interrupt reaches it, and the launcher never
// stops it. Its holder keeps a shared lock on the working copy while the game runs, so that no
// build stages over it, whichever launcher asks.
void Model::play() {
    if (!canPlay()) {
        return;
    }
    // One handle for both streams, so that what the game prints on either lands in order. A new
    // file each time: games an earlier start left running keep writing to their own.
    const Descriptor log(openFreshLog(gameLog(), messages::gameLogFailed));

    const std::string executable = builtExe();
    // The game starts through a holder of the working copy's lock, which ends with the game:
    // what the game leaves running does not keep builds out.
    Descriptor startReport;
    Descriptor startReportEnd;
    if (const int error = os::openPipe(startReport, startReportEnd)) {
        publish(lastExit_, std::string(std::strerror(error)));
        return;
    }
    ChildSpec request;
    request.program = os::programToRestart();
    request.arguments = {gameHolderOption, executable};
    request.workingDirectory = removeLastPathComponent(executable);
    request.environment = environmentEntries(environment());
    if (log.valid()) {
        request.standardOutput = StreamTarget::to(log.get());
        request.standardError = StreamTarget::to(log.get());
    }
    request.ownSession = true;
    const FolderLock gameRuns(locations::srcDir(), FolderLock::Mode::shared);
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
            child = {-1, std::move(failure)};
        }
    }
    if (!child.started()) {
        publish(lastExit_, child.error);
        return;
    }
    publish(running_, true);
    publish(lastExit_, std::nullopt);
    whenExited(child.pid, [model = weakRef()](ExitStatus status) {
        postTo(model, [status](Model& self) {
            self.publish(self.running_, false);
            self.publish(self.lastExit_, gameExitMessage(status));
            // A build refused while the game ran may start now.
            if (self.buildRefusal_) {
                self.publish(self.buildRefusal_, std::nullopt);
            }
        });
    });
}
