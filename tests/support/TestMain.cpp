#include "DemoSize.h"
#include "UntranslatedMessages.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// Tests run with an application object so that jobs posted to the main thread can run.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    useTheSmallDemoBuild();
    useUntranslatedMessages();
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
