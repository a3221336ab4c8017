#pragma once

#include "platform/ChildProcess.h"

#include <string>
#include <sys/types.h>
#include <vector>

// Whether the process `pid` (in decimal) runs: it exists and has not ended. A zombie, which waits
// only to be reaped, has ended: without the build guard's adoption of orphans (platform/Os.h) a
// killed orphan waits for the system's first process, which in a container may never reap it.
bool processRuns(const std::string& pid);

// Whether `child`, a child of this process, has not ended yet; one that has is reaped.
bool stillRunning(pid_t child);

// `program` with `arguments` in `environment` ("NAME=value" entries), its standard streams on the
// null device.
ChildSpec quietRequest(const std::string& program, std::vector<std::string> arguments,
                       const std::vector<std::string>& environment);

// Runs `program` quietly (as `quietRequest`) and waits for its end; a program that has not ended
// after a minute is ended. A program that could not start fails the test.
ExitStatus runBounded(const std::string& program, std::vector<std::string> arguments,
                      const std::vector<std::string>& environment);
