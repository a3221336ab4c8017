#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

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

// Waits until a launcher owns its application id on the session bus that `environment` (as
// "NAME=value" entries) names, a minute at most: true once one does.
bool launcherOwnsItsBusName(const std::vector<std::string>& environment);
