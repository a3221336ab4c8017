#include "core/Model.h"
#include "pipeline/BuildGuard.h"
#include "platform/ChildProcess.h"

#include <csignal>

void Model::stopBuild() {
    if (!build_.is(BuildState::Kind::building) || !buildGroup_) {
        return;
    }
    buildStopped_ = true;
    announce();
    // The build's guard asks every process of the build to end and kills what is left after the
    // grace period, whatever group or session it moved to.
    const pid_t guard = *buildGroup_;
    ::kill(guard, SIGTERM);
    // Should the guard itself not end, its group goes all the same.
    constexpr std::chrono::seconds guardsOwnEnd{2};
    postAfter(buildStopGrace + guardsOwnEnd, [guard, number = buildNumber_](Model& self) {
        if (self.buildNumber_ == number && self.build_.is(BuildState::Kind::building)) {
            signalGroup(guard, SIGKILL);
        }
    });
}

bool Model::buildProcessesRemain() const {
    return buildGroup_ && groupHasLiveMembers(*buildGroup_);
}
