#pragma once

#include "platform/Descriptor.h"

#include <sys/types.h>

// A process this one follows without being its parent (a game whose holder is gone): whether it
// still runs, and a wait for its end. Made while the process is known to run: where the system
// offers a handle on it (`os::openProcessHandle`), the answers are the process's own; else they
// are the number's, read from the process table, and a process that takes the number once the
// followed one has ended is taken for it.
class FollowedProcess {
  public:
    explicit FollowedProcess(pid_t pid);

    pid_t pid() const { return pid_; }
    // Whether it has not ended yet.
    bool runs() const;
    // Returns once it has ended: at once with a handle, within a fifth of a second without.
    void waitForEnd() const;

  private:
    pid_t pid_;
    Descriptor handle_;
};
