#pragma once

#include <functional>

// Runs `check` in a child process limited to 10 seconds and 256 MiB more address space, so that
// a read that blocks or never ends fails the test instead of hanging it or exhausting the machine.
bool holdsInChild(const std::function<bool()>& check);
