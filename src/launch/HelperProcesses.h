#pragma once

#include <optional>

// The launcher's executable also runs the small processes that stand between the launcher and
// what it starts (a build's guard, a game's holder); the launcher starts them from
// `os::programToRestart` (platform/Os.h). Call this first thing in `main`: it remembers how the
// program was started (`os::rememberInvocation`), then, for a helper's command line, runs the
// helper and returns its exit status; for anything else it returns nothing.
std::optional<int> runAsHelperProcess(int argc, const char* const* argv);
