#include "core/Model.h"
#include "platform/ChildProcess.h"

void Model::stopBuild(int signal) {
    if (!build_.is(BuildState::Kind::building) || !buildGroup_) {
        return;
    }
    buildStopped_ = true;
    signalGroup(*buildGroup_, signal);
}
