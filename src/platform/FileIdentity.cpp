/*
 * Reads a file's identity with stat or fstat, and tells from statfs's type whether that file
 * system keeps change times itself. settledBefore compares an identity's times with a moment on
 * the same nanosecond scale that wallClockNs gives. It treats the moment as fileTimeBlur earlier,
 * to allow for times that lag behind their write.
 */
#include "platform/FileIdentity.h"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <time.h>

namespace {

constexpr std::int64_t nanosecondsPerSecond = 1'000'000'000;

std::int64_t nanoseconds(const timespec& time) {
    // Seconds and nanoseconds fold into one signed count: 5 s and 250 ns give 5'000'000'250.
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
    // A failed fstat yields nothing, and its errno is not passed on.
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

bool keepsChangeTimes(std::uint32_t fileSystemType) {
    switch (fileSystemType) {
    case 0x65735546: // FUSE_SUPER_MAGIC
    case 0x6969:     // NFS_SUPER_MAGIC
    case 0x517B:     // SMB_SUPER_MAGIC
    case 0xFE534D42: // SMB2_SUPER_MAGIC
    case 0xFF534D42: // CIFS_SUPER_MAGIC
    case 0x01021997: // V9FS_MAGIC
    case 0x5346414F: // AFS_SUPER_MAGIC (OpenAFS)
    case 0x6B414653: // AFS_FS_MAGIC (the kernel's own AFS)
        return false;
    default:
        return true;
    }
}

bool keepsChangeTimesAt(const std::string& path) {
    struct statfs info {};
    if (::statfs(path.c_str(), &info) != 0) {
        // A file system whose type cannot be read counts as one that does not keep change times.
        return false;
    }
    // The magic numbers are 32 bits wide; f_type is a signed word, negative for some of them on
    // 32-bit systems.
    return keepsChangeTimes(static_cast<std::uint32_t>(info.f_type));
}

std::int64_t wallClockNs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

bool settledBefore(const FileIdentity& identity, std::int64_t momentNs) {
    const std::int64_t latest =
        momentNs - std::chrono::duration_cast<std::chrono::nanoseconds>(fileTimeBlur).count();
    // Both times must be strictly older than the bound. With a moment of 10'000'000'000 ns and a 3
    // s blur, the bound is 7'000'000'000. A change time of 6'999'999'999 passes; one of exactly
    // 7'000'000'000 does not.
    return identity.modifiedNs < latest && identity.changedNs < latest;
}
