#include "TestProgram.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// Tests run with an application object so that jobs posted to the main thread can run.
int main(int argc, char** argv) {
    if (const auto status = beginTestProgram(argc, argv)) {
        return *status;
    }
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
