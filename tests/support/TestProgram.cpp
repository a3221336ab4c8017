#include "TestProgram.h"

#include "DemoSize.h"
#include "UntranslatedMessages.h"

#include "launch/HelperProcesses.h"

#include <gtest/gtest.h>

std::optional<int> beginTestProgram(int& argc, char** argv) {
    if (const auto status = runAsHelperProcess(argc, argv)) {
        return status;
    }
    testing::InitGoogleTest(&argc, argv);
    useTheSmallDemoBuild();
    useUntranslatedMessages();
    return std::nullopt;
}
