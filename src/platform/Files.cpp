#include "platform/Files.h"

#include "platform/Descriptor.h"
#include "platform/Paths.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

bool pathExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool programOnSearchPath(std::string_view name, std::string_view searchPath) {
    std::size_t start = 0;
    while (start <= searchPath.size()) {
        std::size_t end = searchPath.find(':', start);
        if (end == std::string_view::npos) {
            end = searchPath.size();
        }
        const std::string_view folder = searchPath.substr(start, end - start);
        const std::string program = joinPath(folder.empty() ? "." : folder, name);
        if (isRegularFile(program) && ::access(program.c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

std::string resolvedPath(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

Descriptor openRegularFile(const std::string& path) {
    // A FIFO would block the opening (hence the non-blocking open) and a device such as
    // /dev/zero never ends.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return Descriptor();
    }
    return fd;
}

std::optional<std::string> readTextFileBytes(const std::string& path) {
    const Descriptor fd = openRegularFile(path);
    if (!fd.valid()) {
        return std::nullopt;
    }
    // The file may grow while it is read: one byte past the limit is enough to tell.
    std::string content;
    char buffer[65536];
    bool failed = false;
    while (content.size() <= textFileLimit) {
        const long got =
            readSome(fd.get(), buffer, std::min(sizeof buffer, textFileLimit + 1 - content.size()));
        if (got < 0) {
            failed = true;
            break;
        }
        if (got == 0) {
            break;
        }
        content.append(buffer, static_cast<size_t>(got));
    }
    if (failed || content.size() > textFileLimit) {
        return std::nullopt;
    }
    return content;
}

std::optional<std::string> readUtf8File(const std::string& path) {
    auto content = readTextFileBytes(path);
    if (content && !isValidUtf8(*content)) {
        return std::nullopt;
    }
    return content;
}

Descriptor createFreshFile(const std::string& path) {
    // Another process may put something back between the removal and the creation; the exclusive
    // creation then fails rather than open it, and the removal is tried again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            return Descriptor();
        }
        Descriptor fd(
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (fd.valid() || errno != EEXIST) {
            return fd;
        }
    }
    return Descriptor();
}

long readSome(int fd, void* buffer, std::size_t limit) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, limit);
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

bool writeAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t wrote = ::write(fd, bytes, size);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        bytes += wrote;
        size -= static_cast<std::size_t>(wrote);
    }
    return true;
}

bool copyRest(int from, int to) {
    char buffer[65536];
    for (;;) {
        const long got = readSome(from, buffer, sizeof buffer);
        if (got <= 0) {
            return got == 0;
        }
        if (!writeAll(to, buffer, static_cast<std::size_t>(got))) {
            return false;
        }
    }
}

namespace {

// Temporary files of an atomic write: ".tmp-" and six characters, in the target's folder.
constexpr std::string_view temporaryPrefix = ".tmp-";
constexpr std::size_t temporarySuffixLength = 6;

// Removes what earlier writes left in `folder` when they were cut short (a crash, a full disk).
// A temporary file that another write holds locked is in use and stays.
void removeLeftoverTemporaryFiles(const std::string& folder) {
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    const int at = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(temporaryPrefix) ||
            name.size() != temporaryPrefix.size() + temporarySuffixLength) {
            continue;
        }
        const Descriptor fd(
            ::openat(at, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        if (fd.valid() && ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(at, entry->d_name, 0);
        }
    }
    ::closedir(listing);
}

// Makes a rename in `folder` last: the folder's entries reach the disk.
void syncFolder(const std::string& folder) {
    const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) {
        ::fsync(fd.get());
    }
}

} // namespace

std::optional<Failure> writeFileAtomically(const std::string& path, const std::string& content) {
    std::string folder = removeLastPathComponent(path);
    folder = folder.empty() ? "." : folder;
    removeLeftoverTemporaryFiles(folder);
    std::string temporary = joinPath(folder, std::string(temporaryPrefix) + "XXXXXX");
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.valid()) {
        return systemFailure(errno, path);
    }
    // Held until the file is renamed, so that no other write takes it for a leftover.
    ::flock(fd.get(), LOCK_EX);
    const bool written = writeAll(fd.get(), content.data(), content.size()) &&
                         ::fchmod(fd.get(), 0644) == 0 && ::fsync(fd.get()) == 0;
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return systemFailure(error, path);
    }
    if (::close(fd.release()) != 0) {
        return systemFailure(errno, path);
    }
    syncFolder(folder);
    return std::nullopt;
}

std::optional<Failure> createFolders(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) == 0) {
        return std::nullopt;
    }
    const int error = errno;
    if (error == EEXIST) {
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            return std::nullopt;
        }
        return systemFailure(EEXIST, path);
    }
    const std::string parent = removeLastPathComponent(path);
    if (error != ENOENT || parent.empty() || parent == path) {
        return systemFailure(error, path);
    }
    if (auto parentError = createFolders(parent)) {
        return parentError;
    }
    if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) {
        return systemFailure(errno, path);
    }
    return std::nullopt;
}
