#include "launch/HelperProcesses.h"

#include "launch/GameHolder.h"
#include "pipeline/BuildGuard.h"
#include "platform/HelperOptions.h"
#include "platform/Os.h"

#include <string>
#include <string_view>
#include <vector>

std::optional<int> runAsHelperProcess(int argc, const char* const* argv) {
    os::rememberInvocation(argc > 0 ? argv[0] : nullptr);
    if (argc < 2) {
        return std::nullopt;
    }
    const std::string_view option = argv[1];
    if (option != buildGuardOption && option != gameHolderOption) {
        return std::nullopt;
    }
    // A helper shows in process lists as the launcher it is, not as the file it was started as.
    os::nameAfterExecutable();
    const std::vector<std::string> command(argv + 2, argv + argc);
    return option == buildGuardOption ? runBuildGuard(command) : runGameHolder(command);
}
