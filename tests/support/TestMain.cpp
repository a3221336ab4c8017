#include "DemoSize.h"
#include "UntranslatedMessages.h"

#include "launch/HelperProcesses.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// Tests run with an application object so that jobs posted to the main thread can run.
int main(int argc, char** argv) {
    // The model starts the launcher's helper processes from this executable.
    if (const auto status = runAsHelperProcess(argc, argv)) {
        return *status;
    }
    testing::InitGoogleTest(&argc, argv);
    useTheSmallDemoBuild();
    useUntranslatedMessages();
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
