#include "platform/FileIdentity.h"

#include <sys/stat.h>
#include <time.h>

namespace {

constexpr std::int64_t nanosecondsPerSecond = 1'000'000'000;

std::int64_t nanoseconds(const timespec& time) {
    return std::int64_t{time.tv_sec} * nanosecondsPerSecond + time.tv_nsec;
}

FileIdentity identityFrom(const struct stat& info) {
    return FileIdentity{
        .device = info.st_dev,
        .inode = info.st_ino,
        .size = info.st_size,
        .modifiedNs = nanoseconds(info.st_mtim),
        .changedNs = nanoseconds(info.st_ctim),
    };
}

} // namespace

std::optional<FileIdentity> fileIdentity(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return std::nullopt;
    }
    return identityFrom(info);
}

std::optional<FileIdentity> fileIdentityAt(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return identityFrom(info);
}

std::int64_t wallClockNs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

bool settledBefore(const FileIdentity& identity, std::int64_t momentNs) {
    const std::int64_t latest =
        momentNs - std::chrono::duration_cast<std::chrono::nanoseconds>(fileTimeBlur).count();
    return identity.modifiedNs < latest && identity.changedNs < latest;
}
