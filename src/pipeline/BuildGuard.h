#pragma once

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

// The signals that tell a build's guard to end the build, which it then ends by (unless one was
// ignored when it started: see below).
inline bool endsABuild(int signal) {
    return signal == SIGTERM || signal == SIGINT || signal == SIGHUP;
}

// How long a build's processes have to end after they were asked to; then they are killed.
inline constexpr std::chrono::seconds buildStopGrace{5};

// The guard runs `command` (the build script and its arguments) as its child and stays between
// the launcher and everything the build starts: as the parent that the build's orphans are handed
// to, it sees every process of the build, whatever group or session it moved to. It holds what
// the launcher handed it (the build lock as descriptor 3, the output pipe), and so does every
// process of the build that does not close it: the lock lasts until the last of them has ended,
// also when the guard itself is killed. It ends:
// - when the script has ended: it ends what the build left running (SIGTERM, then SIGKILL after
//   `buildStopGrace`) and names each in its output, which is the build's log;
// - when told to end (SIGTERM, SIGINT, SIGHUP unless ignored): it says so in its output, asks
//   every process of the build to end and kills what is left after the grace period;
// and exits once no process of the build is left, with the script's exit status (128 + the
// signal for a script ended by a signal), or ended by the signal it was told to end by. Returns
// that status; call it first thing in `main`.
int runBuildGuard(const std::vector<std::string>& command);
