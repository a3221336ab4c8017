#pragma once

#include <string>
#include <sys/types.h>

// A session bus of this test process alone, so that no test reaches the user's desktop. Its
// configuration names no service folders: nothing can be started on demand.
// It becomes this process's session bus (DBUS_SESSION_BUS_ADDRESS) and that of its children.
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
