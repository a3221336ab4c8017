#pragma once

struct CommandLine;
struct Places;

// Drives a model of the launcher at `places` from the terminal: the game line, then the build,
// Steam and play stages, each when `asked` gives its option (--build, --add-to-steam and
// --remove-from-steam, --play). Runs as a job on the main thread's event loop and ends the process
// itself.
[[noreturn]] void runHeadless(const CommandLine& asked, const Places& places);
