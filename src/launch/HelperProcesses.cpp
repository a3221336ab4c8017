#include "launch/HelperProcesses.h"

#include "launch/GameHolder.h"
#include "pipeline/BuildGuard.h"
#include "platform/Os.h"

int runHelperProcess(Option verb, const std::vector<std::string>& command) {
    // A helper shows in process lists as the launcher it is, not as the file it was started as.
    os::nameAfterExecutable();
    return verb == Option::guardBuild ? runBuildGuard(command) : runGameHolder(command);
}
