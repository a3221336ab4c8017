// Loaded into the launcher with LD_PRELOAD by tests that look at what it does to the disk:
// - TARNVEIL_FSYNC_LOG names a file that gets a line "fsync PATH" (or "fdatasync PATH") for
//   every descriptor flushed;
// - TARNVEIL_MOVE_ON_UNLINK, "NAME|FROM|TO", renames FROM to TO the moment an entry called NAME
//   is removed, as another program could at any time;
// - TARNVEIL_FAIL_RENAME_ONTO names a path onto which every rename fails with EIO, as a failing
//   disk's would.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

void note(int fd, const char* call) {
    const char* log = std::getenv("TARNVEIL_FSYNC_LOG");
    if (log == nullptr) {
        return;
    }
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
    const std::string line =
        std::string(call) + " " + (length > 0 ? std::string(target, length) : "?") + "\n";
    const int out = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (out >= 0) {
        (void)::write(out, line.data(), line.size());
        ::close(out);
    }
}

void moveIfNamed(const char* name) {
    const char* request = std::getenv("TARNVEIL_MOVE_ON_UNLINK");
    if (request == nullptr) {
        return;
    }
    const std::string text = request;
    const auto first = text.find('|');
    const auto second = text.find('|', first + 1);
    if (second == std::string::npos || text.compare(0, first, name) != 0 ||
        std::strlen(name) != first) {
        return;
    }
    std::rename(text.substr(first + 1, second - first - 1).c_str(),
                text.substr(second + 1).c_str());
}

template <typename Call> Call next(const char* name) {
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd) {
    note(fd, "fsync");
    static const auto real = next<int (*)(int)>("fsync");
    return real(fd);
}

extern "C" int fdatasync(int fd) {
    note(fd, "fdatasync");
    static const auto real = next<int (*)(int)>("fdatasync");
    return real(fd);
}

extern "C" int unlinkat(int folder, const char* name, int flags) {
    static const auto real = next<int (*)(int, const char*, int)>("unlinkat");
    const int result = real(folder, name, flags);
    moveIfNamed(name);
    return result;
}

extern "C" int rename(const char* from, const char* to) {
    const char* failing = std::getenv("TARNVEIL_FAIL_RENAME_ONTO");
    if (failing != nullptr && std::strcmp(failing, to) == 0) {
        errno = EIO;
        return -1;
    }
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}
