#pragma once

#include "commandline/CommandLine.h"

#include <string>
#include <vector>

// The launcher's executable also runs the small processes that stand between the launcher and
// what it starts (a build's guard, a game's holder); the launcher starts them from
// `os::programToRestart` (platform/Os.h) with a helper's verb (`Run::helper`,
// commandline/CommandLine.h) first. Runs the helper `verb` names (`Option::guardBuild` or
// `Option::holdGame`) with `command`, the arguments after its verb, and returns its exit status.
int runHelperProcess(Option verb, const std::vector<std::string>& command);
