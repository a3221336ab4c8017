#pragma once

#include <optional>
#include <string>
#include <vector>

// A Steam client that runs, and how it was seen.
struct RunningSteam {
    long pid = 0;
    std::string pidFile; // the pid file that named it; empty when it was found among the processes
    std::string program; // its program, when it was found among the processes

    bool operator==(const RunningSteam&) const = default;
};

// Steam keeps its shortcuts in memory while it runs and writes them over shortcuts.vdf when it
// exits, so nothing may be written while it runs. A Steam client runs when one of `pidFiles`
// (Steam's steam.pid) names a live process whose command is "steam", or when a process whose
// command is "steam" runs a program inside one of `steamRoots` (where Steam keeps its client).
// `processFolder` is where the processes are listed (/proc); a process that cannot be looked at
// (another user's) does not count.
std::optional<RunningSteam> findRunningSteam(const std::string& processFolder,
                                             const std::vector<std::string>& pidFiles,
                                             const std::vector<std::string>& steamRoots);
