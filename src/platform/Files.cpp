/*
 * Small POSIX file helpers: type tests, a PATH-style search, link and path resolution, bounded
 * text reading, fresh-file creation, read and write loops that retry when interrupted, atomic
 * writes and recursive folder creation. Reading is layered: readUtf8File checks what
 * readTextFileBytes returns, and that reads through openRegularFile and readSome. copyRest pairs
 * readSome with writeAll, and writeFileAtomically delegates to FileReplacement.
 */
#include "platform/Files.h"

#include "platform/Descriptor.h"
#include "platform/FileReplacement.h"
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
    // stat follows links, so a dangling link counts as missing.
    return ::stat(path.c_str(), &info) == 0;
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool programOnSearchPath(std::string_view name, std::string_view searchPath) {
    std::size_t start = 0;
    // The test is <= so that an empty last field is still visited. "/bin:" checks /bin and then
    // ".", and an empty searchPath checks "." once.
    while (start <= searchPath.size()) {
        std::size_t end = searchPath.find(':', start);
        if (end == std::string_view::npos) {
            end = searchPath.size();
        }
        const std::string_view folder = searchPath.substr(start, end - start);
        const std::string program = joinPath(folder.empty() ? "." : folder, name);
        // A match must be a regular file that this process may execute.
        if (isRegularFile(program) && ::access(program.c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

std::optional<std::string> symbolicLinkTarget(const std::string& path) {
    struct stat info {};
    // lstat, so only a link itself yields a target; a missing path or any other kind of entry
    // gives nothing.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return std::nullopt;
    }
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0) {
        return std::nullopt;
    }
    target.resize(static_cast<std::size_t>(length));
    return target;
}

std::string resolvedPath(const std::string& path) {
    char resolved[PATH_MAX];
    // The given path comes back unchanged when it cannot be resolved, for instance when it does
    // not exist.
    return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

Descriptor openRegularFile(const std::string& path) {
    // A FIFO would block the opening (hence the non-blocking open) and a device such as
    // /dev/zero never ends.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    // The type is checked on the descriptor already opened, so it describes exactly the file that
    // will be read.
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
    // Each read asks for at most limit + 1 - size bytes. With a limit of 100 and 100 bytes already
    // read, the next read asks for 1; getting it proves the file too large.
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
    // A read error or an oversize file gives nothing rather than a truncated text.
    if (failed || content.size() > textFileLimit) {
        return std::nullopt;
    }
    return content;
}

std::optional<std::string> readUtf8File(const std::string& path) {
    auto content = readTextFileBytes(path);
    // Invalid UTF-8 is treated like an unreadable file.
    if (content && !isValidUtf8(*content)) {
        return std::nullopt;
    }
    return content;
}

Descriptor createFreshFile(const std::string& path) {
    // Another process may put something back between the removal and the creation; the exclusive
    // creation then fails rather than open it, and the removal is tried again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // A path that is already absent is fine; any other unlink error gives an invalid
        // descriptor.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            return Descriptor();
        }
        Descriptor fd(
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        // Success ends the loop, and so does any error other than EEXIST. EEXIST means something
        // reappeared, and the loop tries again, three attempts in all.
        if (fd.valid() || errno != EEXIST) {
            return fd;
        }
    }
    return Descriptor();
}

long readSome(int fd, void* buffer, std::size_t limit) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, limit);
        // Only an interrupted read is retried; 0 (end of file) and other errors go back to the
        // caller.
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
        // A write of zero bytes counts as failure, so the loop cannot spin forever.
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
        // 0 means the source ended, which is success; a negative count is a read error.
        if (got <= 0) {
            return got == 0;
        }
        if (!writeAll(to, buffer, static_cast<std::size_t>(got))) {
            return false;
        }
    }
}

std::optional<Failure> writeFileAtomically(const std::string& path, const std::string& content) {
    // prepare applies the mode with fchmod, so the umask does not reduce it.
    auto prepared = FileReplacement::prepare(path, content, 0644);
    if (auto* failure = std::get_if<Failure>(&prepared)) {
        return std::move(*failure);
    }
    // commit's result is returned as is. The replacement is then destroyed, and if the commit
    // failed it unlinks the temporary.
    return std::get<FileReplacement>(prepared).commit();
}

std::optional<Failure> createFolders(const std::string& path) {
    // The common case costs one mkdir; 0777 is reduced by the umask.
    if (::mkdir(path.c_str(), 0777) == 0) {
        return std::nullopt;
    }
    const int error = errno;
    // EEXIST is success only when stat, following links, finds a folder; a file of that name
    // fails.
    if (error == EEXIST) {
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            return std::nullopt;
        }
        return systemFailure(EEXIST, path);
    }
    const std::string parent = removeLastPathComponent(path);
    // Only a missing parent is worth a recursive call; a path with no parent left to strip ends
    // the search.
    if (error != ENOENT || parent.empty() || parent == path) {
        return systemFailure(error, path);
    }
    // Parents are made from the top down. For "/a/b/c" with only "/a" present, the mkdir of c
    // fails with ENOENT, "/a/b" is made, and then c.
    if (auto parentError = createFolders(parent)) {
        return parentError;
    }
    // EEXIST is accepted on this second try, as when another process created the path between the
    // calls.
    if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) {
        return systemFailure(errno, path);
    }
    return std::nullopt;
}
