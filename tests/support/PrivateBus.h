#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

// Set in a run of a bus test program that has no session bus at all.
inline constexpr const char* withoutBusMarker = "TARNVEIL_TEST_WITHOUT_BUS";

// A session bus of this test process alone, so that no test reaches the user's desktop: a
// dbus-daemon whose address replaces the session bus address for the whole process. Its
// configuration names no service folders: nothing can be started on demand.
class PrivateBus {
  public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

  private:
    std::string folder_;
    pid_t pid_ = -1;
};

// Serves the event loop until `ready` holds; false when it never does within a time only a fault
// can reach.
bool eventually(const std::function<bool()>& ready);
