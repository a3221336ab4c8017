#pragma once

struct HeadlessRequest;
struct Places;

// Drives a model of the launcher at `places` from the terminal: the game line, then the build,
// Steam and play stages, each when asked for. Runs as a job on the main thread's event loop and
// ends the process itself.
[[noreturn]] void runHeadless(const HeadlessRequest& request, const Places& places);
