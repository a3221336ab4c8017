/*
 * Moves down and up the tree with openat on the folder at hand, keeping only that folder open and
 * a stack of device and inode pairs, one per folder entered; `enter` pushes the new folder's pair,
 * and `up` pops it only after ".." matches the pair below.
 */
#include "platform/TreePlace.h"

#include <cerrno>
#include <fcntl.h>

namespace {

Descriptor openFolderAt(int at, const char* name) {
    return Descriptor(::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

} // namespace

int TreePlace::enter(const char* name, struct stat* info) {
    Descriptor inner = openFolderAt(folder(), name);
    struct stat own {};
    if (!inner.valid() || ::fstat(inner.get(), &own) != 0) {
        return errno;
    }
    if (info != nullptr) {
        *info = own;
    }
    identities_.push_back({own.st_dev, own.st_ino});
    current_ = std::move(inner);
    return 0;
}

int TreePlace::up() {
    // At depth one the folder above is the root, already open, so the current descriptor is just
    // dropped.
    if (identities_.size() == 1) {
        current_ = Descriptor();
        identities_.pop_back();
        return 0;
    }
    Descriptor parent = openFolderAt(current_.get(), "..");
    struct stat info {};
    if (!parent.valid() || ::fstat(parent.get(), &info) != 0) {
        return errno;
    }
    // The entry before last is the identity of the folder one level up.
    if (Identity{info.st_dev, info.st_ino} != identities_[identities_.size() - 2]) {
        return ESTALE;
    }
    current_ = std::move(parent);
    identities_.pop_back();
    return 0;
}
