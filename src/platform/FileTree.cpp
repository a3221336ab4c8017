#include "platform/FileTree.h"

#include "platform/Descriptor.h"
#include "platform/Files.h"
#include "platform/Os.h"
#include "platform/Paths.h"
#include "platform/TreePlace.h"
#include "platform/TreeWalk.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

// The copy and the removal walk the tree on descriptors of open folders and names within them
// (openat and friends, platform/TreeWalk.h), so each entry costs a few system calls and no path
// lookups; paths are kept only for messages.

namespace {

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

// The system's current error with a path that is put together only now (which may change errno).
template <typename MakePath> Failure describeCurrent(MakePath&& makePath) {
    const int error = errno;
    return systemFailure(error, makePath());
}

// Removes what the walk meets, each folder once it has been emptied; `path` names the entry the
// walk starts from in messages.
class Removal : public TreeWalk::Visitor {
  public:
    explicit Removal(std::string path) : path_(std::move(path)) {}

    Step visit(const TreeWalk& walk, int folder, const FolderEntry& entry) override {
        const char* name = entry.name.c_str();
        if (entry.type != DT_DIR) {
            if (::unlinkat(folder, name, 0) == 0) {
                return {};
            }
            // A folder: EISDIR on Linux, EPERM where POSIX allows it.
            if (errno != EISDIR && errno != EPERM) {
                return {false, describeCurrent([&] { return walk.path(path_, entry.name); })};
            }
        }
        if (const auto info = entryInfo(folder, name)) {
            // Looked at before the entry is opened or changed in any way: nothing of another file
            // system is ever touched.
            if (os::isMountPoint(folder, name, *info, entry.inode)) {
                return {false, Failure{"Is a mount point: " + walk.path(path_, entry.name)}};
            }
            makeOwnFolderWritable(folder, name, *info);
        }
        return {true, {}};
    }

    std::optional<Failure> left(const TreeWalk& walk, int folder,
                                const std::string& name) override {
        if (::unlinkat(folder, name.c_str(), AT_REMOVEDIR) != 0) {
            return describeCurrent([&] { return walk.path(path_, name); });
        }
        return {};
    }

  private:
    std::string path_;
};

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
    Removal removal(path);
    return TreeWalk(folder, path).run({name, DT_DIR, 0}, removal);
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

// Copies what the walk meets into the open folder `toRoot`, following the walk there: each folder
// with owner access while it is filled, the source's permissions and the owner's once it is
// complete. `fromPath` and `toPath` name the entry the walk starts from and its copy in messages.
class Copy : public TreeWalk::Visitor {
  public:
    Copy(int toRoot, std::string fromPath, std::string toPath)
        : to_(toRoot), fromPath_(std::move(fromPath)), toPath_(std::move(toPath)) {}

    Step visit(const TreeWalk& walk, int folder, const FolderEntry& entry) override {
        const char* name = entry.name.c_str();
        unsigned char type = entry.type;
        if (type == DT_UNKNOWN) {
            struct stat info {};
            if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
                return {false, failed(walk, fromSource(), entry.name)};
            }
            type = typeOf(info);
        }
        CopyResult result;
        switch (type) {
        case DT_DIR:
            return {true, {}};
        case DT_REG:
            result = copyFile(folder, to_.folder(), name);
            break;
        case DT_LNK:
            result = copyLink(folder, to_.folder(), name);
            break;
        case DT_FIFO:
            result = copyFifo(folder, to_.folder(), name);
            break;
        default:
            result = CopyFailure{EOPNOTSUPP, false};
        }
        if (result) {
            return {false, failed(walk, *result, entry.name)};
        }
        return {};
    }

    std::optional<Failure> entered(const TreeWalk& walk, const std::string& name,
                                   const struct stat& info) override {
        if (::mkdirat(to_.folder(), name.c_str(), 0700) != 0) {
            return failed(walk, atDestination());
        }
        if (const int error = to_.enter(name.c_str())) {
            return systemFailure(error, walk.path(toPath_));
        }
        modes_.push_back((info.st_mode & 07777) | S_IRWXU);
        return {};
    }

    std::optional<Failure> leaving(const TreeWalk& walk) override {
        if (::fchmod(to_.folder(), modes_.back()) != 0) {
            return describeCurrent([&] { return walk.path(toPath_); });
        }
        return {};
    }

    std::optional<Failure> left(const TreeWalk& walk, int /*folder*/,
                                const std::string& name) override {
        modes_.pop_back();
        if (const int error = to_.up()) {
            return systemFailure(error, walk.path(toPath_, name));
        }
        return {};
    }

  private:
    Failure failed(const TreeWalk& walk, const CopyFailure& failure,
                   const std::string& name = {}) const {
        return systemFailure(failure.error,
                             walk.path(failure.atDestination ? toPath_ : fromPath_, name));
    }

    TreePlace to_;
    std::string fromPath_;
    std::string toPath_;
    std::vector<mode_t> modes_; // of each folder being filled, the innermost last
};

} // namespace

std::optional<Failure> listFolder(const std::string& folder, std::vector<std::string>& names) {
    std::vector<FolderEntry> entries;
    if (const int error = readEntries(
            Descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), entries)) {
        return systemFailure(error, folder);
    }
    for (FolderEntry& entry : entries) {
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
    const std::string fromPath = joinPath(fromFolder, name);
    Copy copy(to.get(), fromPath, joinPath(toFolder, name));
    return TreeWalk(from.get(), fromPath).run({name, DT_UNKNOWN, 0}, copy);
}
