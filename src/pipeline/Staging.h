#pragma once

#include "platform/Message.h"

#include <optional>
#include <string>

// The one top-level entry of the working copy that staging keeps (the build's Python environment).
inline constexpr const char* keptEntryName = "venv";

// Replaces the working copy at `stagedTree` with a fresh copy of `shippedTree`. Refuses, touching
// nothing, when the two are the same folder or one lies inside the other. Otherwise creates the
// folder (a symbolic link in its place is replaced, what it points to is left alone), removes
// every top-level entry but `keptEntryName`, then copies every top-level entry of the shipped
// tree. The working copy is the user's: whatever is copied may be written by its owner, however
// the shipped tree's permissions were, so that ordinary tools can change and remove it. Nothing
// outside `stagedTree` is removed: a mount point inside it ends staging. The first failure ends
// staging and is returned as the system's reason and the path it concerns; what was done until then
// stays done.
[[nodiscard]] std::optional<Message> stageSourceTree(const std::string& shippedTree,
                                                     const std::string& stagedTree);
