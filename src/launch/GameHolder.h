#pragma once

#include <string>
#include <vector>

// The holder keeps the working copy's shared lock (descriptor 3, as the launcher handed it) for
// exactly as long as the game runs: it starts `command` (the game and its arguments) without the
// lock, waits for it and ends with it, so that nothing the game leaves running keeps a build
// out. Whether the game started it reports on descriptor 4 before closing it: nothing, or the
// system's text for why it could not. It passes on how the game ended: its exit status, or the
// same signal. Returns the status when it cannot end by the signal.
int runGameHolder(const std::vector<std::string>& command);
