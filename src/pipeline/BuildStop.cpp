#include "core/Model.h"
#include "platform/ChildProcess.h"

#include <csignal>

void Model::stopBuild() {
    if (!build_.is(BuildState::Kind::building) || !buildGroup_) {
        return;
    }
    buildStopped_ = true;
    announce();
    const pid_t group = *buildGroup_;
    signalGroup(group, SIGTERM);
    // Helpers the script left behind count too, also once the script itself has ended.
    postAfter(buildStopGrace, [group, number = buildNumber_](Model& self) {
        if (self.buildNumber_ == number) {
            signalGroup(group, SIGKILL);
        }
    });
}

bool Model::buildProcessesRemain() const {
    return buildGroup_ && groupHasLiveMembers(*buildGroup_);
}
