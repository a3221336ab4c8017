#include "platform/FileTree.h"

#include "platform/Descriptor.h"
#include "platform/Files.h"
#include "platform/Os.h"
#include "platform/Paths.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

// The copy works on descriptors of open folders and names within them (openat and friends), so
// each entry costs a few system calls and no path lookups; paths are kept only for messages.

namespace {

struct Entry {
    std::string name;
    unsigned char type; // a DT_ value; DT_UNKNOWN where the file system does not say
    ino_t inode = 0;    // as the listing gives it; 0 when not listed
};

// Lists the open folder `fd`, which it takes over (a failed duplicate gives -1 and fails here).
// Returns 0, or the system's error.
int readEntries(int fd, std::vector<Entry>& entries) {
    DIR* folder = fd < 0 ? nullptr : ::fdopendir(fd);
    if (folder == nullptr) {
        const int error = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        return error;
    }
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            entries.push_back({std::string(name), entry->d_type, entry->d_ino});
        }
        errno = 0;
    }
    const int error = errno;
    ::closedir(folder);
    return error;
}

int duplicate(int fd) {
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

int openFolderAt(int at, const char* name) {
    return ::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

unsigned char typeOf(const struct stat& info) {
    switch (info.st_mode & S_IFMT) {
    case S_IFDIR:
        return DT_DIR;
    case S_IFREG:
        return DT_REG;
    case S_IFLNK:
        return DT_LNK;
    case S_IFIFO:
        return DT_FIFO;
    default:
        return DT_UNKNOWN;
    }
}

// The entry `name` of the open folder `outer` as it is, a link not followed; nothing when it cannot
// be looked at.
std::optional<struct stat> entryInfo(int outer, const char* name) {
    struct stat info {};
    if (::fstatat(outer, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    return info;
}

// Copies of a tree shipped read-only (as from a read-only package store) that an older launcher
// staged with the tree's own permissions hold folders that could not be emptied. A folder of our
// own gets its owner's permissions back before it is emptied; others are left as they are.
void makeOwnFolderWritable(int folder, const char* name, const struct stat& info) {
    if (S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
        (info.st_mode & S_IRWXU) != S_IRWXU) {
        ::fchmodat(folder, name, (info.st_mode & 07777) | S_IRWXU, AT_SYMLINK_NOFOLLOW);
    }
}

struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const Identity&) const = default;
};

std::optional<Identity> identityOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return std::nullopt;
    }
    return Identity{info.st_dev, info.st_ino};
}

// Walks hold a fixed number of descriptors and no call-stack frame per level, however deep the
// tree: only the folder being worked on is open. Each level remembers its name, its identity and
// the entries still to handle; the way back up is "..", checked against the identity, so a
// folder moved during the walk ends it instead of leading it elsewhere. Paths are put together
// only for a message.
struct Level {
    std::string name;
    Identity identity;
    std::vector<Entry> pending;
    Identity copyIdentity; // copying: the copy's folder
    mode_t mode = 0;       // copying: the source folder's permissions, set once it is complete
};

// The path of `last` in the deepest level, or of that level itself; `root` is the first level's
// path (and the path of `last` while no level has been entered).
std::string pathOf(const std::string& root, const std::vector<Level>& levels,
                   const std::string& last = {}) {
    if (levels.empty()) {
        return root;
    }
    std::string path = root;
    for (std::size_t i = 1; i < levels.size(); ++i) {
        path = joinPath(path, levels[i].name);
    }
    return last.empty() ? path : joinPath(path, last);
}

// The system's current error with a path that is put together only now (which may change errno).
template <typename MakePath> Failure describeCurrent(MakePath&& makePath) {
    const int error = errno;
    return systemFailure(error, makePath());
}

// Opens the folder above the open folder `fd`, which must be the one with `expected` identity.
int openParent(int fd, const Identity& expected) {
    const int parent = openFolderAt(fd, "..");
    if (parent >= 0 && identityOf(parent) != expected) {
        ::close(parent);
        errno = ESTALE;
        return -1;
    }
    return parent;
}

// Removes the folder `name` of the open folder `root` with everything under it; `path` names it
// in messages.
[[nodiscard]] std::optional<Failure> removeFolder(int root, const std::string& name,
                                                  const std::string& path) {
    std::vector<Level> levels;
    Descriptor current(duplicate(root));
    const auto enter = [&](const Entry& listed) -> std::optional<Failure> {
        const std::string& entry = listed.name;
        if (const auto info = entryInfo(current.get(), entry.c_str())) {
            // Looked at before the entry is opened or changed in any way: nothing of another file
            // system is ever touched.
            if (os::isMountPoint(current.get(), entry.c_str(), *info, listed.inode)) {
                return Failure{"Is a mount point: " + pathOf(path, levels, entry)};
            }
            makeOwnFolderWritable(current.get(), entry.c_str(), *info);
        }
        Descriptor inner(openFolderAt(current.get(), entry.c_str()));
        if (!inner.valid()) {
            return describeCurrent([&] { return pathOf(path, levels, entry); });
        }
        Level level{entry, identityOf(inner.get()).value_or(Identity{}), {}, {}, 0};
        if (const int error = readEntries(duplicate(inner.get()), level.pending)) {
            return systemFailure(error, pathOf(path, levels, entry));
        }
        levels.push_back(std::move(level));
        current = std::move(inner);
        return {};
    };
    if (std::optional<Failure> error = enter({name, DT_UNKNOWN})) {
        return error;
    }
    while (!levels.empty()) {
        Level& level = levels.back();
        if (!level.pending.empty()) {
            const Entry entry = std::move(level.pending.back());
            level.pending.pop_back();
            if (entry.type != DT_DIR) {
                if (::unlinkat(current.get(), entry.name.c_str(), 0) == 0) {
                    continue;
                }
                // A folder: EISDIR on Linux, EPERM where POSIX allows it.
                if (errno != EISDIR && errno != EPERM) {
                    return describeCurrent([&] { return pathOf(path, levels, entry.name); });
                }
            }
            if (std::optional<Failure> error = enter(entry)) {
                return error;
            }
            continue;
        }
        Descriptor parent(levels.size() == 1
                              ? duplicate(root)
                              : openParent(current.get(), levels[levels.size() - 2].identity));
        if (!parent.valid()) {
            return describeCurrent([&] { return pathOf(path, levels); });
        }
        if (::unlinkat(parent.get(), level.name.c_str(), AT_REMOVEDIR) != 0) {
            return describeCurrent([&] { return pathOf(path, levels); });
        }
        current = std::move(parent);
        levels.pop_back();
    }
    return {};
}

[[nodiscard]] std::optional<Failure> removeAt(int folder, const std::string& name,
                                              const std::string& path) {
    if (::unlinkat(folder, name.c_str(), 0) == 0) {
        return {};
    }
    const int unlinkError = errno;
    // A folder: EISDIR on Linux, EPERM where POSIX allows it.
    if (unlinkError != EISDIR && unlinkError != EPERM) {
        return systemFailure(unlinkError, path);
    }
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISDIR(info.st_mode)) {
        return systemFailure(unlinkError, path);
    }
    return removeFolder(folder, name, path);
}

// Where a copy step failed: the system's error and whether it concerns the copy or the source.
struct CopyFailure {
    int error;
    bool atDestination;
};
using CopyResult = std::optional<CopyFailure>;

CopyFailure fromSource() {
    return CopyFailure{errno, false};
}
CopyFailure atDestination() {
    return CopyFailure{errno, true};
}

CopyResult copyFile(int fromFolder, int toFolder, const char* name) {
    Descriptor in(::openat(fromFolder, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!in.valid()) {
        return fromSource();
    }
    struct stat info {};
    if (::fstat(in.get(), &info) != 0) {
        return fromSource();
    }
    const mode_t mode = (info.st_mode & 07777) | S_IWUSR;
    Descriptor out(::openat(toFolder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!out.valid()) {
        return atDestination();
    }
    if (!os::copyFileBytes(in.get(), out.get(), info.st_size)) {
        return atDestination();
    }
    // The creation mode passed through the umask; set the permissions exactly.
    if (::fchmod(out.get(), mode) != 0 || ::close(out.release()) != 0) {
        return atDestination();
    }
    return {};
}

CopyResult copyLink(int fromFolder, int toFolder, const char* name) {
    std::string target(PATH_MAX, '\0');
    for (;;) {
        const ssize_t length = ::readlinkat(fromFolder, name, target.data(), target.size());
        if (length < 0) {
            return fromSource();
        }
        if (static_cast<size_t>(length) < target.size()) {
            target.resize(static_cast<size_t>(length));
            break;
        }
        target.resize(target.size() * 2);
    }
    if (::symlinkat(target.c_str(), toFolder, name) != 0) {
        return atDestination();
    }
    return {};
}

CopyResult copyFifo(int fromFolder, int toFolder, const char* name) {
    struct stat info {};
    if (::fstatat(fromFolder, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
        return fromSource();
    }
    if (::mkfifoat(toFolder, name, (info.st_mode & 07777) | S_IWUSR) != 0) {
        return atDestination();
    }
    return {};
}

// Copies the entry `name` of the open folder `fromRoot` into the open folder `toRoot`; `fromPath`
// and `toPath` name the entry and its copy in messages.
[[nodiscard]] std::optional<Failure> copyTree(int fromRoot, int toRoot, const std::string& name,
                                              const std::string& fromPath,
                                              const std::string& toPath) {
    std::vector<Level> levels;
    Descriptor from(duplicate(fromRoot));
    Descriptor to(duplicate(toRoot));
    const auto failed = [&](const CopyFailure& failure, const std::string& entry) {
        return systemFailure(failure.error,
                             pathOf(failure.atDestination ? toPath : fromPath, levels, entry));
    };
    // Owner access while a folder is filled; the source's permissions and the owner's once it is
    // complete.
    const auto enter = [&](const std::string& entry) -> std::optional<Failure> {
        Descriptor innerFrom(openFolderAt(from.get(), entry.c_str()));
        struct stat info {};
        if (!innerFrom.valid() || ::fstat(innerFrom.get(), &info) != 0) {
            return failed(fromSource(), entry);
        }
        if (::mkdirat(to.get(), entry.c_str(), 0700) != 0) {
            return failed(atDestination(), entry);
        }
        Descriptor innerTo(openFolderAt(to.get(), entry.c_str()));
        if (!innerTo.valid()) {
            return failed(atDestination(), entry);
        }
        Level level{entry,
                    Identity{info.st_dev, info.st_ino},
                    {},
                    identityOf(innerTo.get()).value_or(Identity{}),
                    (info.st_mode & 07777) | S_IRWXU};
        if (const int error = readEntries(duplicate(innerFrom.get()), level.pending)) {
            return systemFailure(error, pathOf(fromPath, levels, entry));
        }
        levels.push_back(std::move(level));
        from = std::move(innerFrom);
        to = std::move(innerTo);
        return {};
    };
    const auto copyOne = [&](const Entry& entry) -> std::optional<Failure> {
        unsigned char type = entry.type;
        if (type == DT_UNKNOWN) {
            struct stat info {};
            if (::fstatat(from.get(), entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
                return failed(fromSource(), entry.name);
            }
            type = typeOf(info);
        }
        CopyResult result;
        switch (type) {
        case DT_DIR:
            return enter(entry.name);
        case DT_REG:
            result = copyFile(from.get(), to.get(), entry.name.c_str());
            break;
        case DT_LNK:
            result = copyLink(from.get(), to.get(), entry.name.c_str());
            break;
        case DT_FIFO:
            result = copyFifo(from.get(), to.get(), entry.name.c_str());
            break;
        default:
            result = CopyFailure{EOPNOTSUPP, false};
        }
        return result ? failed(*result, entry.name) : std::optional<Failure>{};
    };

    if (std::optional<Failure> error = copyOne({name, DT_UNKNOWN})) {
        return error;
    }
    while (!levels.empty()) {
        Level& level = levels.back();
        if (!level.pending.empty()) {
            const Entry entry = std::move(level.pending.back());
            level.pending.pop_back();
            if (std::optional<Failure> error = copyOne(entry)) {
                return error;
            }
            continue;
        }
        if (::fchmod(to.get(), level.mode) != 0) {
            return describeCurrent([&] { return pathOf(toPath, levels); });
        }
        const bool atTop = levels.size() == 1;
        Descriptor fromParent(atTop ? duplicate(fromRoot)
                                    : openParent(from.get(), levels[levels.size() - 2].identity));
        if (!fromParent.valid()) {
            return describeCurrent([&] { return pathOf(fromPath, levels); });
        }
        Descriptor toParent(atTop ? duplicate(toRoot)
                                  : openParent(to.get(), levels[levels.size() - 2].copyIdentity));
        if (!toParent.valid()) {
            return describeCurrent([&] { return pathOf(toPath, levels); });
        }
        from = std::move(fromParent);
        to = std::move(toParent);
        levels.pop_back();
    }
    return {};
}

} // namespace

std::optional<Failure> listFolder(const std::string& folder, std::vector<std::string>& names) {
    std::vector<Entry> entries;
    if (const int error =
            readEntries(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), entries)) {
        return systemFailure(error, folder);
    }
    for (Entry& entry : entries) {
        names.push_back(std::move(entry.name));
    }
    return {};
}

std::optional<Failure> removeEntry(const std::string& folder, const std::string& name) {
    Descriptor at(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!at.valid()) {
        return systemFailure(errno, folder);
    }
    return removeAt(at.get(), name, joinPath(folder, name));
}

bool liesWithin(const std::string& inner, const std::string& outer) {
    struct stat outerInfo {};
    if (::stat(outer.c_str(), &outerInfo) != 0) {
        return false;
    }
    std::string existing = inner;
    struct stat info {};
    while (::stat(existing.c_str(), &info) != 0) {
        const std::string parent = removeLastPathComponent(existing);
        if (parent.empty() || parent == existing) {
            return false;
        }
        existing = parent;
    }
    for (std::string path = resolvedPath(existing);;) {
        if (::stat(path.c_str(), &info) == 0 && info.st_dev == outerInfo.st_dev &&
            info.st_ino == outerInfo.st_ino) {
            return true;
        }
        const std::string parent = removeLastPathComponent(path);
        if (parent.empty() || parent == path) {
            return false;
        }
        path = parent;
    }
}

std::optional<Failure> makeOwnFolder(const std::string& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
        if (!S_ISLNK(info.st_mode)) {
            return systemFailure(EEXIST, folder);
        }
        if (::unlink(folder.c_str()) != 0) {
            return systemFailure(errno, folder);
        }
    }
    if (std::optional<Failure> error = createFolders(folder)) {
        return error;
    }
    // A folder of our own that lost its owner's permissions gets them back, as its entries do
    // before they are emptied.
    Descriptor own(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat ownInfo {};
    if (own.valid() && ::fstat(own.get(), &ownInfo) == 0 && ownInfo.st_uid == ::geteuid() &&
        (ownInfo.st_mode & S_IRWXU) != S_IRWXU &&
        ::fchmod(own.get(), (ownInfo.st_mode & 07777) | S_IRWXU) != 0) {
        return systemFailure(errno, folder);
    }
    return {};
}

std::optional<Failure> copyEntry(const std::string& fromFolder, const std::string& toFolder,
                                 const std::string& name) {
    Descriptor from(::open(fromFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!from.valid()) {
        return systemFailure(errno, fromFolder);
    }
    Descriptor to(::open(toFolder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!to.valid()) {
        return systemFailure(errno, toFolder);
    }
    return copyTree(from.get(), to.get(), name, joinPath(fromFolder, name),
                    joinPath(toFolder, name));
}
