#pragma once

#include <string>

// An advisory, exclusive lock (flock) on a folder, held while the object lives. The system
// releases it when the process ends, however it ends; children never inherit it.
class FolderLock {
  public:
    enum class Outcome { held, taken, unavailable };

    // Tries once, without waiting: held, taken (another process or handle holds it), or
    // unavailable (the folder cannot be opened or the file system offers no locks).
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome outcome() const { return outcome_; }

  private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::unavailable;
};
