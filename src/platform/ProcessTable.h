#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// Who started whom among the system's processes, from a table of them (`os::listProcesses`,
// platform/Os.h).

struct ProcessEntry {
    pid_t pid = 0;
    pid_t parent = 0;
    // The arguments joined by blanks, control characters as blanks; the name in brackets when it
    // has none.
    std::string command;
    pid_t group = 0; // the process group
};

// The entry of `table` for the process `pid`; nothing when the table has none (it has ended).
std::optional<ProcessEntry> processWithId(pid_t pid, const std::vector<ProcessEntry>& table);

// The processes of `table` that descend from `ancestor`, children before their own children.
std::vector<ProcessEntry> descendantsOf(pid_t ancestor, const std::vector<ProcessEntry>& table);
