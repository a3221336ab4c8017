#pragma once

#include <chrono>
#include <string>
#include <vector>

// How long a build's processes have to end after they were asked to; then they are killed.
inline constexpr std::chrono::seconds buildStopGrace{5};

// The guard runs `command` (the build script and its arguments) as its child and stays between
// the launcher and everything the build starts: as the parent that the build's orphans are handed
// to, it sees every process of the build, whatever group or session it moved to. It holds what
// the launcher handed it (the build lock as descriptor 3, the output pipe) and ends:
// - when the script has ended: it gives up the build lock at once, ends what the build left
//   running (SIGTERM, then SIGKILL after `buildStopGrace`) and names each in its output, which
//   is the build's log;
// - when told to end (SIGTERM, SIGINT, SIGHUP unless ignored): it asks every process of the build
//   to end, kills what is left after the grace period;
// and exits once no process of the build is left, with the script's exit status (128 + the
// signal for a script ended by a signal). Returns that status; call it first thing in `main`.
int runBuildGuard(const std::vector<std::string>& command);
