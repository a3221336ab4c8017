/*
 * Lists, removes and copies folder trees on Linux by walking them through open folder descriptors.
 * removeAt and removeContents call each other to empty and delete a folder, and they stop at mount
 * points. copyAt picks copyFile, copyFolder or copyLink by entry type, or makes a named pipe, and
 * copyFolder calls copyAt again for each entry. Entry types come from readdir where it gives them
 * and from fstatat otherwise. The first error ends the walk and comes back as the system's error
 * text and the path. What was already removed or copied stays as it is.
 */
#include "pipeline/FileTree.h"

#include "platform/Files.h"
#include "platform/Paths.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The copy works on descriptors of open folders and names within them (openat and friends), so
// each entry costs a few system calls and no path lookups; paths are kept only for messages.

namespace {

// Gives the system's text for the error, a colon and the path, such as "Permission denied: /a/b".
std::string describe(int error, const std::string& path) {
    return std::string(std::strerror(error)) + ": " + path;
}

// Owns one descriptor and closes it when destroyed; release hands the descriptor out so that its
// close can be checked by the caller.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_;
};

struct Entry {
    std::string name;
    unsigned char type; // a DT_ value; DT_UNKNOWN where the file system does not say
};

// Lists the open folder `fd`, which it takes over (a failed duplicate gives -1 and fails here).
FileError listEntries(int fd, const std::string& path, std::vector<Entry>& entries) {
    // On success fdopendir takes over fd and closedir closes it; on failure fd is closed here, so
    // every path ends with fd closed.
    DIR* folder = fd < 0 ? nullptr : ::fdopendir(fd);
    if (folder == nullptr) {
        const int error = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        return describe(error, path);
    }
    // readdir returns null both at the end and on an error; errno is cleared before each call, so
    // errno set after the loop means the listing failed.
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            entries.push_back({std::string(name), entry->d_type});
        }
        errno = 0;
    }
    const int error = errno;
    ::closedir(folder);
    return error == 0 ? FileError{} : describe(error, path);
}

// listEntries gives its descriptor to the folder stream, which closes it. The caller gets a
// duplicate so that the original stays open for the *at calls that follow.
int duplicate(int fd) {
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

int openFolderAt(int at, const char* name) {
    // With O_NOFOLLOW a symbolic link fails to open, with ELOOP, instead of leading out of the
    // tree.
    return ::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Turns stat's type bits into readdir's DT_ values for entries whose type readdir did not give.
// Sockets and devices come out as DT_UNKNOWN, which copyAt refuses.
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

FileError removeAt(int folder, const Entry& entry, const std::string& path);

// Whether the open folder `inner`, an entry of the open folder `outer`, is where another file
// system (or another view of one, a bind mount) is mounted. Removal never crosses into it.
bool isMountPoint(int outer, int inner) {
    struct statx innerInfo {};
    // A folder that cannot be examined is taken for no mount point.
    if (::statx(inner, "", AT_EMPTY_PATH, STATX_BASIC_STATS, &innerInfo) != 0) {
        return false;
    }
    // Where the kernel reports the mount-root attribute it decides; otherwise a device number that
    // differs from the parent's marks a mount.
    if ((innerInfo.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0) {
        return (innerInfo.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    }
    struct statx outerInfo {};
    return ::statx(outer, "", AT_EMPTY_PATH, STATX_BASIC_STATS, &outerInfo) == 0 &&
           (innerInfo.stx_dev_major != outerInfo.stx_dev_major ||
            innerInfo.stx_dev_minor != outerInfo.stx_dev_minor);
}

// A staged copy keeps the shipped tree's permissions, and a tree shipped read-only (as from a
// read-only package store) would leave folders that the next staging cannot empty. A folder of
// our own gets its owner's permissions back before it is emptied; others are left as they are.
void makeOwnFolderWritable(int folder, const char* name) {
    struct stat info {};
    if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode) &&
        info.st_uid == ::geteuid() && (info.st_mode & S_IRWXU) != S_IRWXU) {
        ::fchmodat(folder, name, (info.st_mode & 07777) | S_IRWXU, AT_SYMLINK_NOFOLLOW);
    }
}

// The whole listing is read before anything is removed, so the folder does not change while its
// stream is read; the first entry that fails stops the rest.
FileError removeContents(int folder, const std::string& path) {
    std::vector<Entry> entries;
    if (FileError error = listEntries(duplicate(folder), path, entries)) {
        return error;
    }
    for (const Entry& entry : entries) {
        if (FileError error = removeAt(folder, entry, joinPath(path, entry.name))) {
            return error;
        }
    }
    return {};
}

FileError removeAt(int folder, const Entry& entry, const std::string& path) {
    int unlinkError = 0;
    // Anything not known to be a folder, DT_UNKNOWN included, is unlinked first; only a failure
    // that a folder would give leads on to removing a folder.
    if (entry.type != DT_DIR) {
        if (::unlinkat(folder, entry.name.c_str(), 0) == 0) {
            return {};
        }
        // A folder: EISDIR on Linux, EPERM where POSIX allows it.
        if (errno != EISDIR && errno != EPERM) {
            return describe(errno, path);
        }
        // Kept so that, should the entry prove not to be a folder either (ENOTDIR, or ELOOP for a
        // link), the unlink's error is the one reported.
        unlinkError = errno;
    }
    // Done before opening, because a folder without owner read and search permission could not be
    // listed or emptied.
    makeOwnFolderWritable(folder, entry.name.c_str());
    Descriptor inner(openFolderAt(folder, entry.name.c_str()));
    if (!inner.valid()) {
        const bool notAFolder = errno == ENOTDIR || errno == ELOOP;
        return describe(notAFolder && unlinkError != 0 ? unlinkError : errno, path);
    }
    // Checked before any content is touched, so a file system mounted inside the tree is left
    // whole.
    if (isMountPoint(folder, inner.get())) {
        return "Is a mount point: " + path;
    }
    if (FileError error = removeContents(inner.get(), path)) {
        return error;
    }
    // AT_REMOVEDIR removes only an empty folder, which is why the contents go first.
    if (::unlinkat(folder, entry.name.c_str(), AT_REMOVEDIR) != 0) {
        return describe(errno, path);
    }
    return {};
}

// Copies `size` bytes with copy_file_range, which may copy fewer per call; the loop goes on from
// where the last call stopped.
bool copyBytes(int in, int out, off_t size) {
    off_t copied = 0;
    while (copied < size) {
        const ssize_t done =
            ::copy_file_range(in, nullptr, out, nullptr, static_cast<size_t>(size - copied), 0);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        // Only a failure on the first call leads to the fallback: nothing has been written yet,
        // and these errors mean the call is not offered for this pair of files.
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
    // Ends here once `size` bytes are copied; after the break, copyRest is called.
    return copied >= size || copyRest(in, out);
}

struct Paths {
    std::string from, to;
};

FileError copyAt(int fromFolder, int toFolder, const Entry& entry, const Paths& paths);

FileError copyFile(int fromFolder, int toFolder, const char* name, const Paths& paths) {
    // O_NOFOLLOW: should a link have taken the file's place since the listing, the open fails
    // instead of following it.
    Descriptor in(::openat(fromFolder, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!in.valid()) {
        return describe(errno, paths.from);
    }
    struct stat info {};
    if (::fstat(in.get(), &info) != 0) {
        return describe(errno, paths.from);
    }
    // The permission bits with setuid, setgid and sticky; the type bits are dropped.
    const mode_t mode = info.st_mode & 07777;
    // O_EXCL: an existing file of that name makes the copy fail rather than being written over.
    Descriptor out(::openat(toFolder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!out.valid()) {
        return describe(errno, paths.to);
    }
    if (!copyBytes(in.get(), out.get(), info.st_size)) {
        return describe(errno, paths.to);
    }
    // The creation mode passed through the umask; set the source's permissions exactly.
    if (::fchmod(out.get(), mode) != 0) {
        return describe(errno, paths.to);
    }
    // Closed by hand so that a failing close, which can report a write error that was deferred, is
    // returned.
    if (::close(out.release()) != 0) {
        return describe(errno, paths.to);
    }
    return {};
}

FileError copyLink(int fromFolder, int toFolder, const char* name, const Paths& paths) {
    // Starts at PATH_MAX and doubles while the result fills the whole buffer, since readlinkat
    // cuts a long target short without saying so and adds no terminator.
    std::string target(PATH_MAX, '\0');
    for (;;) {
        const ssize_t length = ::readlinkat(fromFolder, name, target.data(), target.size());
        if (length < 0) {
            return describe(errno, paths.from);
        }
        // A length below the buffer's size means the whole target fit.
        if (static_cast<size_t>(length) < target.size()) {
            target.resize(static_cast<size_t>(length));
            break;
        }
        target.resize(target.size() * 2);
    }
    if (::symlinkat(target.c_str(), toFolder, name) != 0) {
        return describe(errno, paths.to);
    }
    return {};
}

FileError copyFolder(int fromFolder, int toFolder, const char* name, const Paths& paths) {
    Descriptor in(openFolderAt(fromFolder, name));
    if (!in.valid()) {
        return describe(errno, paths.from);
    }
    struct stat info {};
    if (::fstat(in.get(), &info) != 0) {
        return describe(errno, paths.from);
    }
    // Owner access while filling it; the source's permissions once it is complete.
    if (::mkdirat(toFolder, name, 0700) != 0) {
        return describe(errno, paths.to);
    }
    Descriptor out(openFolderAt(toFolder, name));
    if (!out.valid()) {
        return describe(errno, paths.to);
    }
    std::vector<Entry> entries;
    // The source is listed through a duplicate so that `in` stays open for the copies below.
    if (FileError error = listEntries(duplicate(in.get()), paths.from, entries)) {
        return error;
    }
    for (const Entry& entry : entries) {
        const Paths inner{joinPath(paths.from, entry.name), joinPath(paths.to, entry.name)};
        if (FileError error = copyAt(in.get(), out.get(), entry, inner)) {
            return error;
        }
    }
    if (::fchmod(out.get(), info.st_mode & 07777) != 0) {
        return describe(errno, paths.to);
    }
    return {};
}

FileError copyAt(int fromFolder, int toFolder, const Entry& entry, const Paths& paths) {
    unsigned char type = entry.type;
    // An entry of unknown type is typed with fstatat without following links, so a link is copied
    // as a link.
    if (type == DT_UNKNOWN) {
        struct stat info {};
        if (::fstatat(fromFolder, entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            return describe(errno, paths.from);
        }
        type = typeOf(info);
    }
    switch (type) {
    case DT_REG:
        return copyFile(fromFolder, toFolder, entry.name.c_str(), paths);
    case DT_DIR:
        return copyFolder(fromFolder, toFolder, entry.name.c_str(), paths);
    case DT_LNK:
        return copyLink(fromFolder, toFolder, entry.name.c_str(), paths);
    // A named pipe is made anew from its permissions rather than copied; nothing is read from it.
    case DT_FIFO: {
        struct stat info {};
        if (::fstatat(fromFolder, entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            return describe(errno, paths.from);
        }
        if (::mkfifoat(toFolder, entry.name.c_str(), info.st_mode & 07777) != 0) {
            return describe(errno, paths.to);
        }
        return {};
    }
    default:
        // Sockets, devices and types still unknown are not copied; the whole copy fails with
        // EOPNOTSUPP.
        return describe(EOPNOTSUPP, paths.from);
    }
}

} // namespace

FileError listFolder(const std::string& folder, std::vector<std::string>& names) {
    // No O_NOFOLLOW here, so a link to a folder is listed as that folder; listEntries closes fd in
    // every case.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return describe(errno, folder);
    }
    std::vector<Entry> entries;
    if (FileError error = listEntries(fd, folder, entries)) {
        return error;
    }
    for (Entry& entry : entries) {
        names.push_back(std::move(entry.name));
    }
    return {};
}

FileError removeEntry(const std::string& folder, const std::string& name) {
    // The folder must not be a link itself; the named entry goes with its whole tree.
    Descriptor at(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!at.valid()) {
        return describe(errno, folder);
    }
    // As DT_UNKNOWN, removeAt tries to unlink the entry first and falls back to removing it as a
    // folder.
    return removeAt(at.get(), {name, DT_UNKNOWN}, joinPath(folder, name));
}

FileError makeOwnFolder(const std::string& folder) {
    struct stat info {};
    // A path that does not exist, or an existing folder, goes straight to createFolders; a
    // symbolic link in its place is removed first, and any other file there fails with EEXIST.
    if (::lstat(folder.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
        if (!S_ISLNK(info.st_mode)) {
            return describe(EEXIST, folder);
        }
        if (::unlink(folder.c_str()) != 0) {
            return describe(errno, folder);
        }
    }
    return createFolders(folder);
}

FileError copyEntry(const std::string& fromFolder, const std::string& toFolder,
                    const std::string& name) {
    // The source folder may be reached through a link, the target folder may not.
    Descriptor from(::open(fromFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!from.valid()) {
        return describe(errno, fromFolder);
    }
    Descriptor to(::open(toFolder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!to.valid()) {
        return describe(errno, toFolder);
    }
    // The top entry is typed in copyAt; an entry of that name already in the target makes the copy
    // fail, whatever the type.
    return copyAt(from.get(), to.get(), {name, DT_UNKNOWN},
                  {joinPath(fromFolder, name), joinPath(toFolder, name)});
}
