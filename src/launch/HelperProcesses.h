#pragma once

#include <optional>

// The launcher's executable also runs the small processes that stand between the launcher and
// what it starts (a build's guard, a game's holder); the launcher starts them from
// `launcherExecutable`. Call this first thing in `main`: for a helper's command line it runs the
// helper and returns its exit status; for anything else it returns nothing.
std::optional<int> runAsHelperProcess(int argc, const char* const* argv);

// The executable of this very process, also once an update has replaced its file.
inline constexpr const char* launcherExecutable = "/proc/self/exe";
