/*
 * Linux forms of the calls declared in Os.h, plus the process table read from /proc. `processIds`
 * lists /proc's numeric folders. `liveLineageOf` reads each process's stat line and `commandOf`
 * its argument list, and `liveEntryOf` joins them into a ProcessEntry. `listProcesses` and
 * `processesHoldingOpen` walk those ids; the latter first filters them with `holdsOpen`, which
 * compares each descriptor link's device and inode with the target's.
 */
#include "platform/Os.h"

#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace os {

// The mount-root bit is trusted only when the kernel says it reports it; otherwise a device
// differing from the folder's is the sign. The listed inode is not needed here.
bool isMountPoint(int folder, const char* name, const struct stat& entry, ino_t) {
    struct statx info {};
    if (::statx(folder, name, AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &info) == 0 &&
        (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0) {
        return (info.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    }
    struct stat folderInfo {};
    return ::fstat(folder, &folderInfo) == 0 && folderInfo.st_dev != entry.st_dev;
}

int renameWithoutReplacing(const std::string& from, const std::string& to) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0
                                                                                            : errno;
}

bool copyFileBytes(int in, int out, off_t size) {
    off_t copied = 0;
    while (copied < size) {
        const ssize_t done =
            ::copy_file_range(in, nullptr, out, nullptr, static_cast<size_t>(size - copied), 0);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        // Falling back is allowed only before any byte has moved. Because both offsets advance
        // with each call, an error after partial progress cannot be retried through the buffer and
        // returns false.
        if (done < 0 && copied == 0 &&
            (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ||
             errno == EBADF || errno == EPERM)) {
            break; // not offered between these files: copy through a buffer instead
        }
        if (done < 0) {
            return false;
        }
        if (done == 0) {
            return true; // the file shrank meanwhile
        }
        copied += done;
    }
    // `copyRest` runs only after the break, from the still unmoved offsets.
    return copied >= size || copyRest(in, out);
}

int openPipe(Descriptor& readEnd, Descriptor& writeEnd) {
    int ends[2] = {-1, -1};
    // `O_CLOEXEC` is set in the same call that makes the ends, so no child started meanwhile can
    // inherit them.
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return errno;
    }
    readEnd = Descriptor(ends[0]);
    writeEnd = Descriptor(ends[1]);
    return 0;
}

int addCloseFrom(posix_spawn_file_actions_t& actions, int first) {
    return ::posix_spawn_file_actions_addclosefrom_np(&actions, first);
}

Descriptor openProcessHandle(pid_t pid) {
    // On failure the syscall gives -1, and the Descriptor is built from that.
    return Descriptor(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
}

bool adoptOrphans() {
    return ::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
}

// The results of both calls are ignored, so a failure leaves the process as it was.
void disableCoreDumps() {
    ::prctl(PR_SET_DUMPABLE, 0);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
}

void nameAfterExecutable() {
    const std::string path = executablePath();
    // With no '/', npos + 1 wraps to 0 and the whole path is the name; an unreadable executable
    // gives an empty name, which is skipped.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (!name.empty()) {
        ::prctl(PR_SET_NAME, name.c_str());
    }
}

// `executablePath` reads /proc/self/exe, so nothing needs remembering.
void rememberInvocation(const char*) {}

std::string executablePath() {
    char buffer[PATH_MAX];
    // `readlink` writes no terminating zero; only `length` bytes are taken.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
}

std::string programToRestart() {
    return "/proc/self/exe";
}

} // namespace os

namespace {

struct CloseFolder {
    // Lets `Folder` close its listing on every return path.
    void operator()(DIR* folder) const { ::closedir(folder); }
};
using Folder = std::unique_ptr<DIR, CloseFolder>;

Folder openFolder(const std::string& path) {
    return Folder(::opendir(path.c_str()));
}

// The ids of /proc's process folders.
std::vector<pid_t> processIds() {
    std::vector<pid_t> ids;
    const Folder proc = openFolder("/proc");
    if (!proc) {
        return ids;
    }
    while (const dirent* entry = ::readdir(proc.get())) {
        char* end = nullptr;
        const long id = std::strtol(entry->d_name, &end, 10);
        // Only a name that is wholly a positive number counts, so "self" or "." yields nothing.
        if (id > 0 && end != nullptr && *end == '\0') {
            ids.push_back(static_cast<pid_t>(id));
        }
    }
    return ids;
}

struct Lineage {
    pid_t parent;
    pid_t group;
};

// The parent and group of a live process, or nothing for one that has ended or cannot be read.
std::optional<Lineage> liveLineageOf(pid_t pid) {
    const auto stat = readTextFileBytes("/proc/" + std::to_string(pid) + "/stat");
    // "pid (name) state ppid pgrp …": the name may hold anything, parentheses included.
    const auto afterName = stat ? stat->rfind(')') : std::string::npos;
    if (afterName == std::string::npos) {
        return std::nullopt;
    }
    char state = 0;
    long parent = 0;
    long group = 0;
    if (std::sscanf(stat->c_str() + afterName + 1, " %c %ld %ld", &state, &parent, &group) != 3 ||
        state == 'Z' || state == 'X') {
        return std::nullopt;
    }
    return Lineage{static_cast<pid_t>(parent), static_cast<pid_t>(group)};
}

std::string commandOf(pid_t pid) {
    const std::string folder = "/proc/" + std::to_string(pid);
    std::string command = readTextFileBytes(folder + "/cmdline").value_or(std::string{});
    // cmdline separates arguments by zero bytes, with one at the end. Once that is dropped, the
    // inner zeros become spaces below: "ls\0-l\0" gives "ls -l".
    while (!command.empty() && command.back() == '\0') {
        command.pop_back();
    }
    // One line of plain text whatever the arguments hold: it is shown, and it is written into
    // output that is read line by line.
    std::replace_if(
        command.begin(), command.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
    // A kernel thread has no arguments, so its name from comm is shown in brackets instead.
    if (command.empty()) {
        std::string name = readTextFileBytes(folder + "/comm").value_or(std::string{});
        while (!name.empty() && name.back() == '\n') {
            name.pop_back();
        }
        command = "[" + name + "]";
    }
    return command;
}

std::optional<ProcessEntry> liveEntryOf(pid_t pid) {
    const auto lineage = liveLineageOf(pid);
    if (!lineage) {
        return std::nullopt;
    }
    return ProcessEntry{pid, lineage->parent, commandOf(pid), lineage->group};
}

bool holdsOpen(pid_t pid, const struct stat& target) {
    const std::string descriptors = "/proc/" + std::to_string(pid) + "/fd";
    const Folder folder = openFolder(descriptors);
    if (!folder) {
        return false;
    }
    while (const dirent* entry = ::readdir(folder.get())) {
        struct stat held {};
        // Skips "." and ".."; `stat` follows each descriptor's link to the file it holds. A folder
        // this process may not read gives false.
        if (entry->d_name[0] != '.' &&
            ::stat((descriptors + "/" + entry->d_name).c_str(), &held) == 0 &&
            held.st_dev == target.st_dev && held.st_ino == target.st_ino) {
            return true;
        }
    }
    return false;
}

} // namespace

namespace os {

std::vector<ProcessEntry> listProcesses() {
    std::vector<ProcessEntry> table;
    // A process that ends between the listing and the read of its stat is dropped by
    // `liveEntryOf`.
    for (const pid_t pid : processIds()) {
        if (auto entry = liveEntryOf(pid)) {
            table.push_back(std::move(*entry));
        }
    }
    return table;
}

std::vector<ProcessEntry> processesHoldingOpen(const std::string& path) {
    std::vector<ProcessEntry> holders;
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        return holders;
    }
    const pid_t self = ::getpid();
    std::vector<pid_t> ids = processIds();
    // The sort gives the lowest-id-first order. `liveEntryOf` runs only for holders, and drops one
    // that ended after `holdsOpen` saw it.
    std::sort(ids.begin(), ids.end());
    for (const pid_t pid : ids) {
        if (pid == self || !holdsOpen(pid, target)) {
            continue;
        }
        if (auto entry = liveEntryOf(pid)) {
            holders.push_back(std::move(*entry));
        }
    }
    return holders;
}

} // namespace os
