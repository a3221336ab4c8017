#pragma once

#include <string>

// Whether the process `pid` (in decimal) runs: it exists and has not ended. A zombie, which waits
// only to be reaped, has ended: without the build guard's adoption of orphans (platform/Os.h) a
// killed orphan waits for the system's first process, which in a container may never reap it.
bool processRuns(const std::string& pid);
