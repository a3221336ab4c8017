/*
 * Tries once to take a flock on an opened folder, retrying only signal interruptions, and keeps
 * the folder open only while the lock is held.
 */
#include "platform/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

FolderLock::FolderLock(const std::string& folder, Mode mode)
    : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!folder_.valid()) {
        return;
    }
    int result = 0;
    while ((result = ::flock(folder_.get(),
                             (mode == Mode::shared ? LOCK_SH : LOCK_EX) | LOCK_NB)) != 0 &&
           errno == EINTR) {
    }
    if (result == 0) {
        outcome_ = Outcome::held;
        return;
    }
    // EWOULDBLOCK means another handle holds a conflicting lock; any other failure counts as
    // unavailable.
    outcome_ = errno == EWOULDBLOCK ? Outcome::taken : Outcome::unavailable;
    folder_ = Descriptor();
}
