#pragma once

#include "platform/Descriptor.h"

#include <string>

// An advisory lock (flock) on a folder. The lock belongs to the open folder, not to the process:
// it lasts while this object or any child handed `descriptor()` (ChildSpec::handedDescriptors)
// holds the folder open, so it outlives a launcher that is killed while its children run. The
// object closes its own handle when it goes.
class FolderLock {
  public:
    enum class Mode { exclusive, shared };
    enum class Outcome { held, taken, unavailable };

    // Tries once, without waiting: held, taken (another handle holds a lock that excludes this
    // one), or unavailable (the folder cannot be opened or the file system offers no locks).
    explicit FolderLock(const std::string& folder, Mode mode = Mode::exclusive);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome outcome() const { return outcome_; }
    // The open folder that carries the lock while it is held, lent to a child's start; -1
    // otherwise.
    int descriptor() const { return folder_.get(); }

  private:
    Descriptor folder_;
    Outcome outcome_ = Outcome::unavailable;
};
