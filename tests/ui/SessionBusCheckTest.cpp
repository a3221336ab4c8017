#include "ui/SessionBusCheck.h"

#include "PrivateBus.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace std::chrono_literals;

// This executable runs on a private bus of its own (or none, with the marker set).
TEST(SessionBusCheck, ARealBusAnswersAndAddressesWithoutOneAreUnknown) {
    if (std::getenv(withoutBusMarker) == nullptr) {
        EXPECT_EQ(askSessionBus(std::getenv("DBUS_SESSION_BUS_ADDRESS"), 1s), BusAnswer::answers);
    }
    for (const char* address :
         {"", "tcp:host=localhost,port=1", "unix:path=/nonexistent/bus", "unix:path=%zz",
          "unix:runtime=yes", "unix:abstract=tarnveil-no-such-bus", "nonsense"}) {
        EXPECT_EQ(askSessionBus(address, 1s), BusAnswer::unknown) << address;
    }
}
