#include "PrivateBus.h"
#include "TestProgram.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// Desktop bus tests run on a private session bus of their own, or, when the marker is set, with
// none at all.
int main(int argc, char** argv) {
    if (const auto status = beginTestProgram(argc, argv)) {
        return *status;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::unique_ptr<PrivateBus> bus;
    if (std::getenv(withoutBusMarker) != nullptr) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    } else {
        bus = std::make_unique<PrivateBus>();
    }
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
