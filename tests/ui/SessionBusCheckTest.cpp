/*
 * Checks askSessionBus against three kinds of address: the environment's own session bus, which
 * must answer unless withoutBusMarker is set; malformed or unreachable addresses, which give
 * unknown; and a listening Unix socket that never replies, which gives silent.
 */
#include "ui/desktop/SessionBusCheck.h"

#include "PrivateBus.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

// A daemon that takes connections and never answers, at a path or at an abstract name.
TEST(SessionBusCheck, ASocketThatNeverAnswersIsSilent) {
    for (const bool abstract : {false, true}) {
        SCOPED_TRACE(abstract ? "abstract" : "path");
        // The process id keeps simultaneous runs from binding the same name.
        const std::string name = "/tmp/tarnveil-silent-bus-" + std::to_string(::getpid());
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(listener, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // An abstract name is a leading NUL followed by the name, so it is copied one byte in.
        std::memcpy(address.sun_path + (abstract ? 1 : 0), name.data(), name.size());
        // The family field, then the name, then one byte: the trailing NUL of a path, or the
        // leading NUL of an abstract name.
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() + 1);
        ::unlink(name.c_str());
        ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), length), 0);
        // Connections queue in the backlog but are never accepted or read, so no reply comes.
        ASSERT_EQ(::listen(listener, 4), 0);
        const std::string bus = std::string(abstract ? "unix:abstract=" : "unix:path=") + name +
                                ",guid=0123456789abcdef0123456789abcdef";
        EXPECT_EQ(askSessionBus(bus, 300ms), BusAnswer::silent);
        ::close(listener);
        ::unlink(name.c_str());
    }
}
