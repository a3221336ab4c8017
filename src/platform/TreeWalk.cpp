/*
 * Runs a depth-first walk as a loop over a stack of levels, each holding its folder's name and the
 * entries still to visit. `take` hands an entry to the visitor and, when asked, enters it through
 * the TreePlace, pushes a level and lists it into that level. When a level has nothing pending,
 * `run` calls `leaving`, goes up, pops the level and calls `left`. Any failure from the visitor or
 * the system ends the walk at once.
 */
#include "platform/TreeWalk.h"

#include "platform/Paths.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <utility>

int readEntries(Descriptor folder, std::vector<FolderEntry>& entries) {
    DIR* listing = folder.valid() ? ::fdopendir(folder.get()) : nullptr;
    if (listing == nullptr) {
        return errno;
    }
    // `closedir` closes the descriptor the listing was made from, so the Descriptor gives it up
    // here and does not close it a second time.
    folder.release(); // the listing closes it
    // `readdir` returns null both at the end and on an error, so errno is cleared before each call
    // and only a nonzero errno afterwards means a failure.
    errno = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            entries.push_back({std::string(name), entry->d_type, entry->d_ino});
        }
        errno = 0;
    }
    const int error = errno;
    ::closedir(listing);
    return error;
}

TreeWalk::TreeWalk(int root, std::string top) : place_(root), top_(std::move(top)) {}

std::optional<Failure> TreeWalk::run(const FolderEntry& entry, Visitor& visitor) {
    if (std::optional<Failure> failure = take(entry, visitor)) {
        return failure;
    }
    while (!levels_.empty()) {
        std::vector<FolderEntry>& pending = levels_.back().pending;
        if (!pending.empty()) {
            // Entries are taken from the back, so each folder is visited in the reverse of its
            // listing order.
            const FolderEntry next = std::move(pending.back());
            pending.pop_back();
            if (std::optional<Failure> failure = take(next, visitor)) {
                return failure;
            }
            continue;
        }
        if (std::optional<Failure> failure = visitor.leaving(*this)) {
            return failure;
        }
        if (const int error = place_.up()) {
            return systemFailure(error, path(top_));
        }
        const std::string name = std::move(levels_.back().name);
        levels_.pop_back();
        if (std::optional<Failure> failure = visitor.left(*this, place_.folder(), name)) {
            return failure;
        }
    }
    return {};
}

// Hands `entry` of the walk's folder to the visitor, and goes into it and lists it when the
// visitor asks.
std::optional<Failure> TreeWalk::take(const FolderEntry& entry, Visitor& visitor) {
    Visitor::Step step = visitor.visit(*this, place_.folder(), entry);
    if (step.failure || !step.enter) {
        return std::move(step.failure);
    }
    struct stat info {};
    if (const int error = place_.enter(entry.name.c_str(), &info)) {
        return systemFailure(error, path(top_, entry.name));
    }
    levels_.push_back({entry.name, {}});
    if (std::optional<Failure> failure = visitor.entered(*this, entry.name, info)) {
        return failure;
    }
    // A copy to list, as the listing closes what it lists.
    if (const int error = readEntries(Descriptor(::fcntl(place_.folder(), F_DUPFD_CLOEXEC, 0)),
                                      levels_.back().pending)) {
        return systemFailure(error, path(top_));
    }
    return {};
}

std::string TreeWalk::path(const std::string& top, const std::string& name) const {
    if (levels_.empty()) {
        return top;
    }
    std::string path = top;
    // The first level is the entry the walk started from, which `top` already names: with levels
    // a, b, c and `top` "T", the path is T/b/c, and T/b/c/x for the name "x".
    for (std::size_t i = 1; i < levels_.size(); ++i) {
        path = joinPath(path, levels_[i].name);
    }
    return name.empty() ? path : joinPath(path, name);
}
