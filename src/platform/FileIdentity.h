#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// What says that a file's content has not changed without reading it, as git's index keeps it:
// the device and inode that name the file, its size, and its modification and change times to
// the nanosecond. Every write sets the change time to the clock; no program can set it back. That
// holds only where the kernel keeps the change time itself (`keepsChangeTimes`).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // nanoseconds since the epoch
    std::int64_t changedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the open file `fd`; nothing when the system cannot say.
std::optional<FileIdentity> fileIdentity(int fd);

// The identity of what is at `path`, following symbolic links; nothing when nothing is there.
std::optional<FileIdentity> fileIdentityAt(const std::string& path);

// Whether a file system of the type `fileSystemType` (statfs's f_type: the magic numbers of
// linux/magic.h) keeps its files' change times itself, so that every change to a file sets its
// change time from the clock of the kernel it is made through. Not those whose files are changed
// behind the kernel's back and whose change times come from elsewhere, or are the modification
// time again (which `touch -r` sets back): FUSE (sshfs, and every file system a program serves),
// NFS, SMB and CIFS, 9p, and AFS, which shows the modification time as the change time.
bool keepsChangeTimes(std::uint32_t fileSystemType);

// Whether the file system that holds `path` keeps its files' change times itself (above); false
// when it cannot be told. An identity proves nothing about a file on one that does not.
bool keepsChangeTimesAt(const std::string& path);

// The wall clock that file times are taken from, in nanoseconds since the epoch.
std::int64_t wallClockNs();

// How far a file time may lie behind the moment of the write that set it: file systems round
// times down to their granularity (two seconds on FAT) and take them from a clock that is
// updated once per kernel tick.
inline constexpr std::chrono::seconds fileTimeBlur{3};

// Whether a change to the file after `momentNs` is sure to change `identity`: its times are older
// than the moment by more than `fileTimeBlur`. A file changed within the blur may be changed again
// and keep the very same times (the "racy" file of git's index), so its identity proves nothing.
bool settledBefore(const FileIdentity& identity, std::int64_t momentNs);
