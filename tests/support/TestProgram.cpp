/*
 * Records how the program was invoked, then either runs a helper process that the command line
 * asks for, or prepares GoogleTest and the environment the tests' children inherit.
 */
#include "TestProgram.h"

#include "DemoSize.h"
#include "UntranslatedMessages.h"

#include "commandline/CommandLine.h"
#include "launch/HelperProcesses.h"
#include "platform/Os.h"

#include <gtest/gtest.h>

std::optional<int> beginTestProgram(int& argc, char** argv) {
    os::rememberInvocation(argc > 0 ? argv[0] : nullptr);
    // Parsing comes first, so a helper run returns before GoogleTest ever reads the arguments.
    if (const CommandLine asked = parseCommandLine(argc, argv); asked.run == Run::helper) {
        return runHelperProcess(asked.option, asked.helperCommand);
    }
    testing::InitGoogleTest(&argc, argv);
    useTheSmallDemoBuild();
    useUntranslatedMessages();
    return std::nullopt;
}
