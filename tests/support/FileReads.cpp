/*
 * Notes opens and reads of one file through a non-blocking inotify descriptor, which is drained at
 * each question.
 */
#include "FileReads.h"

#include <stdexcept>
#include <sys/inotify.h>
#include <unistd.h>

FileReads::FileReads(const std::string& path) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0 || ::inotify_add_watch(fd_, path.c_str(), IN_OPEN | IN_ACCESS) < 0) {
        throw std::runtime_error("cannot watch " + path);
    }
}

FileReads::~FileReads() {
    ::close(fd_);
}

bool FileReads::seenSinceLastAsked() {
    bool seen = false;
    alignas(inotify_event) char buffer[4096];
    // Reads stop at -1 once the queue is empty; any event read counts as seen.
    while (::read(fd_, buffer, sizeof buffer) > 0) {
        seen = true;
    }
    return seen;
}
