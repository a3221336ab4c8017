#pragma once

#include <optional>
#include <string>

// Replaces the working copy at `stagedTree` with a fresh copy of `shippedTree`: creates the
// folder, removes every top-level entry but one named "venv", then copies every top-level entry
// of the shipped tree. The first failure ends staging and is returned as the system's reason and
// the path it concerns; what was done until then stays done.
std::optional<std::string> stageSourceTree(const std::string& shippedTree,
                                           const std::string& stagedTree);
