#pragma once

#include <string>

// Mounts in a mount namespace of this test process alone, so that a mount disappears with the
// process whatever the test does. Each needs the superuser (or a system that lets the test make
// such a namespace); on failure returns why, and the test skips with it. Call them before the
// test starts threads.

// A small tmpfs at `folder`: another file system.
std::string mountPrivateTmpfs(const std::string& folder, const std::string& size);

// `source` seen again at `folder`: a bind mount, on the same file system as its source.
std::string bindPrivately(const std::string& source, const std::string& folder);
