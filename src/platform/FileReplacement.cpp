/*
 * Replaces a file's content in two steps, so that no reader ever sees a half-written file. prepare
 * first clears leftovers in the target's folder. It then creates a temporary with mkostemp, locks
 * it with flock, and writes, chmods and fsyncs it. commit renames the temporary over the target,
 * closes it and fsyncs the folder. The lock is held from creation until the close in commit, and
 * it marks the file as in use to removeLeftoverTemporaryFiles. The destructor unlinks the
 * temporary unless a commit or a move emptied its name.
 */
#include "platform/FileReplacement.h"

#include "platform/Files.h"
#include "platform/Paths.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Temporary files of a replacement: ".tmp-" and six characters, in the target's folder.
constexpr std::string_view temporaryPrefix = ".tmp-";
constexpr std::size_t temporarySuffixLength = 6;

std::string folderOf(const std::string& path) {
    const std::string folder = removeLastPathComponent(path);
    // A bare file name has no folder part, so "." keeps the temporary in the working folder.
    return folder.empty() ? "." : folder;
}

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
        // Only the prefix plus exactly six characters, the length mkostemp fills in, is a
        // candidate: ".tmp-a1B2c3" qualifies, ".tmp-a1" does not.
        if (!name.starts_with(temporaryPrefix) ||
            name.size() != temporaryPrefix.size() + temporarySuffixLength) {
            continue;
        }
        // O_NOFOLLOW keeps a link from being opened; O_NONBLOCK keeps a FIFO of that name from
        // blocking the scan.
        const Descriptor fd(
            ::openat(at, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        // A non-blocking exclusive lock succeeds only when no other descriptor holds one. The lock
        // ends when fd closes at the end of this pass.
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

std::variant<FileReplacement, Failure>
FileReplacement::prepare(const std::string& path, const std::string& content, mode_t mode) {
    const std::string folder = folderOf(path);
    // Runs before this replacement's own temporary exists, so it can never take that file for a
    // leftover.
    removeLeftoverTemporaryFiles(folder);
    std::string temporary = joinPath(folder, std::string(temporaryPrefix) + "XXXXXX");
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.valid()) {
        return systemFailure(errno, path);
    }
    ::flock(file.get(), LOCK_EX);
    // Built before the write, so an early return destroys it and unlinks the partly written
    // temporary.
    FileReplacement replacement(path, std::move(temporary), std::move(file));
    const int fd = replacement.file_.get();
    if (!writeAll(fd, content.data(), content.size()) || ::fchmod(fd, mode) != 0 ||
        ::fsync(fd) != 0) {
        return systemFailure(errno, path);
    }
    return replacement;
}

std::optional<Failure> FileReplacement::commit() {
    // rename swaps the target atomically. On failure temporary_ is still set, so the destructor
    // removes the temporary and the target is untouched.
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
        return systemFailure(errno, path_);
    }
    // After the rename the temporary name no longer exists, so the destructor must not unlink it.
    temporary_.clear();
    // Closing releases the flock taken in prepare.
    if (::close(file_.release()) != 0) {
        return systemFailure(errno, path_);
    }
    // The content was already synced in prepare; this flushes the folder entry that the rename
    // changed.
    syncFolder(folderOf(path_));
    return std::nullopt;
}

FileReplacement::FileReplacement(std::string path, std::string temporary, Descriptor file)
    : path_(std::move(path)), temporary_(std::move(temporary)), file_(std::move(file)) {}

// exchange leaves the source's temporary_ empty, so only one of the two objects ever unlinks the
// file.
FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : path_(std::move(other.path_)), temporary_(std::exchange(other.temporary_, {})),
      file_(std::move(other.file_)) {}

FileReplacement::~FileReplacement() {
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
    }
}
