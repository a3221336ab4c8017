#pragma once

#include <string>
#include <string_view>

// The command that installs a C compiler on the system that `osRelease` (the text of
// /etc/os-release) describes, chosen by its ID and then by the systems its ID_LIKE names; empty
// where none of them is known.
std::string compilerInstallCommandFor(std::string_view osRelease);
