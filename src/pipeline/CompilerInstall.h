#pragma once

#include <string>
#include <string_view>

// Starts the desktop's installer for a C compiler (os::toolsInstall) without waiting for it; its
// own dialogs take it from there. False when it could not be started (then
// `compilerInstallCommand` tells the user what to run instead).
[[nodiscard]] bool startCompilerInstall();

// The command that installs a C compiler on this system, as its package manager takes it; empty
// where the system is not known.
std::string compilerInstallCommand();

// The command that installs a C compiler on the system that `osRelease` (the text of
// /etc/os-release) describes, chosen by its ID and then by the systems its ID_LIKE names; empty
// where none of them is known.
std::string compilerInstallCommandFor(std::string_view osRelease);
