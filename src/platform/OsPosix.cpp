#include "platform/Os.h"

#include "platform/ChildProcess.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The program's path as `rememberInvocation` found it; written once, first thing in `main`.
std::string& invokedExecutable() {
    static std::string path;
    return path;
}

// The first executable file called `name` in the folders of `searchPath` (a colon list).
std::string findInPath(const std::string& name, const std::string& searchPath) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(searchPath.find(':', start), searchPath.size());
        const std::string folder = searchPath.substr(start, end - start);
        std::string candidate = joinPath(folder.empty() ? "." : folder, name);
        if (isRegularFile(candidate) && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        if (end == searchPath.size()) {
            return {};
        }
        start = end + 1;
    }
}

// The file argv[0] names: itself when it holds a "/", else the program of that name in PATH.
std::string programFile(const std::string& name) {
    if (name.find('/') != std::string::npos) {
        return name;
    }
    const char* path = std::getenv("PATH");
    return findInPath(name, path != nullptr ? path : "/bin:/usr/bin");
}

// One of the system's standard utilities, from the folders the system names for them
// (confstr's _CS_PATH), whatever PATH holds.
std::string standardUtility(const std::string& name) {
    std::string folders(::confstr(_CS_PATH, nullptr, 0), '\0');
    if (folders.empty() || ::confstr(_CS_PATH, folders.data(), folders.size()) == 0) {
        return name;
    }
    folders.pop_back(); // the terminating zero
    const std::string found = findInPath(name, folders);
    return found.empty() ? name : found;
}

// The inode the listing of the open folder `folder` gives for `name`; 0 when it is not listed.
ino_t inodeListedFor(int folder, const char* name) {
    // A description of its own: a listing moves the offset that copies of a descriptor share.
    Descriptor own(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR* listing = own.valid() ? ::fdopendir(own.get()) : nullptr;
    if (listing == nullptr) {
        return 0;
    }
    own.release(); // the listing closes it
    ino_t inode = 0;
    while (const dirent* entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, name) == 0) {
            inode = entry->d_ino;
            break;
        }
    }
    ::closedir(listing);
    return inode;
}

// What `program` with `arguments` prints on its standard output, its errors discarded, and the
// id it ran under; nothing when it could not start or failed.
struct Printed {
    std::string text;
    pid_t pid = -1;
};

std::optional<Printed> outputOf(const std::string& program, std::vector<std::string> arguments) {
    Descriptor readEnd;
    Descriptor writeEnd;
    if (os::openPipe(readEnd, writeEnd) != 0) {
        return std::nullopt;
    }
    ChildSpec request;
    request.program = program;
    request.arguments = std::move(arguments);
    request.standardInput = StreamTarget::discarded();
    request.standardOutput = StreamTarget::to(writeEnd.get());
    request.standardError = StreamTarget::discarded();
    const StartedChild child = startChild(request);
    writeEnd = Descriptor();
    if (!child.started()) {
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    long got = 0;
    while ((got = readSome(readEnd.get(), buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    const ExitStatus status = waitForExit(child.pid);
    if (got < 0 || status.bySignal) {
        return std::nullopt;
    }
    return Printed{std::move(text), child.pid};
}

// One line of `ps -o pid=,ppid=,pgid=,stat=,args=`; nothing for a process that has ended (a
// zombie) or a line that does not read.
std::optional<ProcessEntry> liveEntryIn(const std::string& line) {
    long pid = 0;
    long parent = 0;
    long group = 0;
    char state[16] = {};
    int argumentsAt = 0;
    if (std::sscanf(line.c_str(), " %ld %ld %ld %15s %n", &pid, &parent, &group, state,
                    &argumentsAt) != 4 ||
        pid <= 0 || state[0] == 'Z' || state[0] == 'X') {
        return std::nullopt;
    }
    return ProcessEntry{static_cast<pid_t>(pid), static_cast<pid_t>(parent),
                        line.substr(static_cast<std::size_t>(argumentsAt)),
                        static_cast<pid_t>(group)};
}

} // namespace

namespace os {

bool isMountPoint(int folder, const char* name, const struct stat& entry, ino_t listedInode) {
    struct stat folderInfo {};
    if (::fstat(folder, &folderInfo) == 0 && folderInfo.st_dev != entry.st_dev) {
        return true;
    }
    if (listedInode == 0) {
        listedInode = inodeListedFor(folder, name);
    }
    return listedInode != 0 && listedInode != entry.st_ino;
}

int renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0) == 0) {
        return ::unlink(from.c_str()) == 0 ? 0 : errno;
    }
    const int linkError = errno;
    // A folder (EPERM), or a file system that keeps no hard links.
    if (linkError != EPERM && linkError != ENOTSUP && linkError != EOPNOTSUPP &&
        linkError != EMLINK) {
        return linkError;
    }
    struct stat existing {};
    if (::lstat(to.c_str(), &existing) == 0) {
        return EEXIST;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool copyFileBytes(int in, int out, off_t) {
    return copyRest(in, out);
}

int openPipe(Descriptor& readEnd, Descriptor& writeEnd) {
    int ends[2] = {-1, -1};
    if (::pipe(ends) != 0) {
        return errno;
    }
    readEnd = Descriptor(ends[0]);
    writeEnd = Descriptor(ends[1]);
    if (::fcntl(ends[0], F_SETFD, FD_CLOEXEC) != 0 || ::fcntl(ends[1], F_SETFD, FD_CLOEXEC) != 0) {
        const int error = errno;
        readEnd = Descriptor();
        writeEnd = Descriptor();
        return error;
    }
    return 0;
}

int addCloseFrom(posix_spawn_file_actions_t& actions, int first) {
    rlimit limit{};
    const long systemLimit = ::sysconf(_SC_OPEN_MAX);
    long last = systemLimit > 0 ? systemLimit : 1024;
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        last = static_cast<long>(limit.rlim_cur);
    }
    for (long fd = first; fd < last; ++fd) {
        if (::fcntl(static_cast<int>(fd), F_GETFD) == -1) {
            continue;
        }
        if (const int error = ::posix_spawn_file_actions_addclose(&actions, static_cast<int>(fd))) {
            return error;
        }
    }
    return 0;
}

Descriptor openProcessHandle(pid_t) {
    return Descriptor();
}

bool adoptOrphans() {
    return false;
}

void disableCoreDumps() {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
}

void nameAfterExecutable() {}

void rememberInvocation(const char* argv0) {
    const std::string file = argv0 != nullptr ? programFile(argv0) : std::string();
    invokedExecutable() = file.empty() ? file : resolvedPath(file);
}

std::string executablePath() {
    return invokedExecutable();
}

std::string programToRestart() {
    return executablePath();
}

std::vector<ProcessEntry> listProcesses() {
    std::vector<ProcessEntry> table;
    const auto printed =
        outputOf(standardUtility("ps"), {"-A", "-o", "pid=,ppid=,pgid=,stat=,args="});
    if (!printed) {
        return table;
    }
    std::size_t start = 0;
    while (start < printed->text.size()) {
        const std::size_t end = std::min(printed->text.find('\n', start), printed->text.size());
        auto entry = liveEntryIn(printed->text.substr(start, end - start));
        if (entry && entry->pid != printed->pid) {
            table.push_back(std::move(*entry));
        }
        start = end + 1;
    }
    return table;
}

std::vector<ProcessEntry> processesHoldingOpen(const std::string& path) {
    std::vector<ProcessEntry> holders;
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        return holders;
    }
    // fuser prints the ids alone on its standard output, what it says of them on its errors.
    const auto printed = outputOf(standardUtility("fuser"), {path});
    if (!printed) {
        return holders;
    }
    std::map<pid_t, ProcessEntry> live;
    for (ProcessEntry& entry : listProcesses()) {
        live.emplace(entry.pid, std::move(entry));
    }
    const char* text = printed->text.c_str();
    char* end = nullptr;
    for (long pid = std::strtol(text, &end, 10); end != text; pid = std::strtol(text, &end, 10)) {
        text = end;
        const auto found = live.find(static_cast<pid_t>(pid));
        if (pid != ::getpid() && found != live.end()) {
            holders.push_back(found->second);
        }
    }
    std::sort(holders.begin(), holders.end(),
              [](const ProcessEntry& a, const ProcessEntry& b) { return a.pid < b.pid; });
    return holders;
}

} // namespace os
