#pragma once

#include "platform/Failure.h"

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// Child processes started with posix_spawn. A child holds its three standard streams and no other
// descriptors but those it is handed on purpose (a lock it is to keep while it lives), and keeps
// ignoring the signals the launcher was started with ignored.

// A descriptor for a child's standard stream: inherited from the launcher, the null device, or
// one of the launcher's open descriptors.
struct StreamTarget {
    enum class Kind { inherit, nullDevice, descriptor };
    Kind kind = Kind::inherit;
    int descriptor = -1;

    static StreamTarget inherited() { return {}; }
    static StreamTarget discarded() { return {Kind::nullDevice, -1}; }
    static StreamTarget to(int fd) { return {Kind::descriptor, fd}; }
};

struct ChildSpec {
    std::string program;     // a path, or a name looked up in PATH when it holds no "/"
    std::string programName; // the child's argv[0]; empty: `program`
    std::vector<std::string> arguments;
    std::string workingDirectory;                        // empty: the launcher's
    std::optional<std::vector<std::string>> environment; // "NAME=value" entries; none: inherited
    StreamTarget standardInput, standardOutput, standardError;
    bool ownSession = false;      // detach from the launcher's terminal and process group
    bool ownProcessGroup = false; // lead a process group of its own, which can be ended whole
    // Descriptors the child holds as descriptors 3, 4, … in this order (and everything it starts,
    // unless it closes them), so that a lock on one lasts as long as any of them; -1 hands the
    // null device in its place.
    std::vector<int> handedDescriptors;
    // Signals the child starts with blocked (its signal mask at the start of its program), so
    // that one sent to the launcher's process group while the child is still a member of it stays
    // pending for the program to decide about, instead of ending the child before its program
    // starts. Empty: none blocked.
    std::vector<int> blockedSignals;
};

// The descriptor number at which a child holds the first of `ChildSpec::handedDescriptors`.
inline constexpr int handedDescriptorNumber = 3;

struct ExitStatus {
    int number = 0; // the exit code, or the signal number for a child ended by a signal
    bool bySignal = false;
    bool succeeded() const { return !bySignal && number == 0; }
};

// A started child's process id, or why the program could not start (the system's text).
struct StartedChild {
    pid_t pid = -1;
    std::optional<Failure> failure;
    bool started() const { return pid > 0; }
};

[[nodiscard]] StartedChild startChild(const ChildSpec& request);

// Ignores SIGPIPE in the launcher, so that a write to a reader that has gone fails with EPIPE
// instead of ending the launcher in the middle of a build. Children still get SIGPIPE as the
// launcher's parent left it. Call it once, at start, before any child is started.
void ignoreBrokenPipes();

// Sends `signal` to every process of the group that the child `leader` leads.
void signalGroup(pid_t leader, int signal);

// Whether any process of the group that `leader` led is still alive (zombies, which have ended
// and wait only to be reaped, do not count).
bool groupHasLiveMembers(pid_t leader);

// Blocks until the child has exited and returns how it ended.
ExitStatus waitForExit(pid_t pid);

// Calls `onExit` once, on a background thread, after the child has exited.
void whenExited(pid_t pid, std::function<void(ExitStatus)> onExit);
