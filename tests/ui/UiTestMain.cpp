
#include "TestProgram.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// Window tests run on a QApplication; the test's environment picks Qt's offscreen platform.
// Listing the tests needs no display, so it happens without one. Nothing reaches the user's
// desktop over the session bus: the builds the tests run would show there.
int main(int argc, char** argv) {
    if (const auto status = beginTestProgram(argc, argv)) {
        return *status;
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tarnveil-test-bus", 1);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
