#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// The system's processes as /proc shows them to this user: who started whom, and what holds a
// folder open. A snapshot: processes come and go while it is read.

struct ProcessEntry {
    pid_t pid = 0;
    pid_t parent = 0;
    // The arguments joined by blanks, control characters as blanks; the name in brackets when it
    // has none.
    std::string command;
};

// Every live process (zombies, which have ended, are left out).
std::vector<ProcessEntry> listProcesses();

// The processes of `table` that descend from `ancestor`, children before their own children.
std::vector<ProcessEntry> descendantsOf(pid_t ancestor, const std::vector<ProcessEntry>& table);

// The live processes, other than this one, that hold a descriptor open on the folder or file at
// `path` (the same file, by device and inode), lowest id first.
std::vector<ProcessEntry> processesHoldingOpen(const std::string& path);
