#include "platform/FollowedProcess.h"

#include "platform/Os.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <thread>

FollowedProcess::FollowedProcess(pid_t pid) : pid_(pid), handle_(os::openProcessHandle(pid)) {}

bool FollowedProcess::runs() const {
    if (handle_.valid()) {
        pollfd ended{handle_.get(), POLLIN, 0};
        return ::poll(&ended, 1, 0) == 0;
    }
    // A process that has ended waits as a zombie until it is reaped, which an orphan's reaper
    // (in a container, perhaps nobody) may never do: the process table leaves zombies out.
    if (::kill(pid_, 0) != 0 && errno != EPERM) {
        return false;
    }
    return processWithId(pid_, os::listProcesses()).has_value();
}

void FollowedProcess::waitForEnd() const {
    if (handle_.valid()) {
        pollfd ended{handle_.get(), POLLIN, 0};
        while (::poll(&ended, 1, -1) < 0 && errno == EINTR) {
        }
        return;
    }
    while (runs()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}
