#pragma once

#include <functional>
#include <optional>
#include <string>

// The answer to a command line that asks about the launcher rather than for a run: the usage for
// "--help", the versions for "--version" (help first when both are given), the shipped sources'
// version read from `sourcesVersion` only then. Nothing for every other command line, which runs
// the launcher. Needs no display and no application object.
std::optional<std::string> commandLineAnswer(int argc, const char* const* argv,
                                             const std::function<std::string()>& sourcesVersion);

// Whether the launcher was started by its Steam shortcut: "--from-steam" among the arguments. The
// window then opens and plays the game at once when it can.
bool startedFromSteam(int argc, const char* const* argv);

// The usage: the headless arguments, what the window does, and where the launcher keeps its files.
std::string usageText();

// The launcher's version and the shipped sources' version, one line each.
std::string versionText(const std::string& sourcesVersion);
