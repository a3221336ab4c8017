#pragma once

#include <string>

// Mounts a small tmpfs at `folder` in a mount namespace of this test process alone, so that the
// mount disappears with the process whatever the test does. Needs the superuser (or a system that
// lets the test make such a namespace); on failure returns why, and the test skips with it.
// Call it before the test starts threads.
std::string mountPrivateTmpfs(const std::string& folder, const std::string& size);
