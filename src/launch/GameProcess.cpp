#include "launch/GameProcess.h"

#include "core/Locations.h"
#include "core/Model.h"
#include "launch/LaunchEnvironment.h"
#include "platform/ChildProcess.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/Paths.h"

#include <unistd.h>

std::optional<std::string> gameExitMessage(const ExitStatus& status) {
    if (status.succeeded()) {
        return std::nullopt;
    }
    return "The game quit unexpectedly (status " + std::to_string(status.number) +
           "). The log has details.";
}

// The game runs in a session of its own and holds nothing of the launcher's but its standard
// input and a shared lock on the working copy: neither the launcher's end nor a terminal's
// interrupt reaches it, the launcher never stops it, and no build stages over it while it runs,
// whichever launcher asks.
void Model::play() {
    if (!build_.is(BuildState::Kind::built) || running_) {
        return;
    }
    createFolders(locations::logDir());
    // One handle for both streams, so that what the game prints on either lands in order. A new
    // file each time: games an earlier start left running keep writing to their own.
    const int log = createFreshFile(gameLog());

    const std::string executable = builtExe();
    ChildSpec request;
    request.program = executable;
    request.workingDirectory = removeLastPathComponent(executable);
    request.environment = environmentEntries(environment());
    if (log >= 0) {
        request.standardOutput = StreamTarget::to(log);
        request.standardError = StreamTarget::to(log);
    }
    request.ownSession = true;
    const FolderLock gameRuns(locations::srcDir(), FolderLock::Mode::shared);
    request.handedDescriptor = gameRuns.descriptor();
    const StartedChild child = startChild(request);
    if (log >= 0) {
        ::close(log);
    }
    if (!child.started()) {
        publish(lastExit_, child.error);
        return;
    }
    publish(running_, true);
    publish(lastExit_, std::nullopt);
    game_ = child.pid;
    whenExited(child.pid, [model = weakRef()](ExitStatus status) {
        postTo(model, [status](Model& self) {
            self.publish(self.running_, false);
            self.publish(self.lastExit_, gameExitMessage(status));
        });
    });
}
